#pragma once

#include <span>

#include "engine/scene/component.h"

/// Turns the data of a scene or template into nodes. A mistake spoils only the field or component that it is in.
class NodeLoader {
public:
    NodeLoader(Bundle* bundle, int scene) : bundle(bundle), scene(scene) {}

    /// Every mistake in these trees, as "file:line: message". Loads them as the game would, but wakes nothing.
    static std::vector<std::string> Check(std::span<const Value> trees, Bundle* bundle);

    /// Makes one dormant tree. `data` must last until `Finish`.
    Node& Add(const Value& data, Node* parent);
    /// Sets the fields, now that every node that they may refer to exists.
    void Finish();
    /// Logs the mistakes and brings the trees to life.
    void Wake();

private:
    struct Made {
        Component* component;
        const Value* fields;
    };

    Node& Build(const Value& data, Node* parent, int inheritedLayer);
    void ReadKey(Node& node, const Value::Member& member);
    void AddComponents(Node& node, const Value& components);
    template <class Step>
    void Attempt(Step&& step);

    Bundle* bundle;
    int scene;
    std::vector<Node*> roots;
    std::vector<Made> made;
    std::vector<std::string> mistakes;
};

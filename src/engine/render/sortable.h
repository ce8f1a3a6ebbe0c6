#pragma once

#include <string>

#include "engine/scene/component.h"

/// What has a place in the drawing order: by sorting layer, then by order, then from far to near along z. Of two that
/// are still level, the one made later is in front.
class Sortable : public Component {
public:
    static void Describe(Type<Sortable>& type);

    /// From back to front: "Background", "Default", "Foreground", "UI", "Top".
    std::string SortingLayer() const;
    /// Any other name means "Default"; in content it is a mistake.
    void SetSortingLayer(const std::string& name);
    /// Whether it is drawn before the other, sorting groups aside.
    bool IsBehind(const Sortable& other) const;

    int sortingOrder = 0;

protected:
    Sortable();

private:
    friend class DrawQueue;
    enum class Layer { Background, Default, Foreground, UI, Top };

    Layer layer = Layer::Default;
    uint32_t birthOrder;
};

/// Sorts the renderers at and below its node among themselves, and all of them as one among the rest.
class SortingGroup : public Sortable {
public:
    static void Describe(Type<SortingGroup>& type);

private:
    friend class DrawQueue;
    using ByNode = std::unordered_map<const Node*, SortingGroup*>;

    static ByNode& Running();
    void OnEnable() override;
    void OnDisable() override;
};

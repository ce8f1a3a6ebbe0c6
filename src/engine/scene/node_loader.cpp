/*
 * Builds trees in steps that must keep their order: `Add` makes nodes and components, `Finish`
 * fills in the components' fields, and `Wake` starts everything. Between the first two, `made`
 * remembers each component together with the data for its fields. `Attempt` collects data errors
 * in `mistakes`, so that loading goes on past them. `Check` takes the first two steps, runs the
 * components' own checks and then destroys the trees.
 */
#include "engine/scene/node_loader.h"

#include "engine/core/logs.h"
#include "engine/scene/scene_graph.h"

namespace {

Vec3 ReadVector(const Value& value, Vec3 fallback) {
    codec::Read(value, fallback);
    return fallback;
}

}  // namespace

template <class Step>
void NodeLoader::Attempt(Step&& step) {
    // Only a `DataError` is collected; other exceptions pass through to the caller. What the step
    // had done before it threw stays done.
    try {
        step();
    } catch (const DataError& error) {
        mistakes.emplace_back(error.what());
    }
}

std::vector<std::string> NodeLoader::Check(std::span<const Value> trees, Bundle* bundle) {
    NodeLoader loader(bundle, SceneGraph::activeScene);
    for (const Value& tree : trees) loader.Add(tree, nullptr);
    loader.Finish();

    // A component's own checks may take its fields for granted.
    if (loader.mistakes.empty()) {
        for (const auto& [component, fields] : loader.made) {
            try {
                for (const auto& check : component->Info().checks) check(*component);
            } catch (const std::exception& error) {
                // The place of the component's data is put in front, since a check's message need
                // not tell where the component was written.
                loader.mistakes.push_back(fmt::format("{}: {}", fields->Origin(), error.what()));
            }
        }
    }
    // The trees were built in the active scene, so they have to go again, with or without
    // mistakes.
    SceneGraph::Destroy(std::vector<Ref<Node>>(loader.roots.begin(), loader.roots.end()));
    return loader.mistakes;
}

Node& NodeLoader::Add(const Value& data, Node* parent) {
    return *roots.emplace_back(&Build(data, parent, layers::DEFAULT));
}

Node& NodeLoader::Build(const Value& data, Node* parent, int inheritedLayer) {
    Node& node = SceneGraph::AddDormant("Node", parent, scene);
    node.layer = inheritedLayer;
    Attempt([&] {
        // One `Attempt` for each key, so that a bad position does not cost the node its
        // components.
        for (const Value::Member& member : data.AsMap()) Attempt([&] { ReadKey(node, member); });
        // Children wait until all keys are read, wherever they stand in the data, because they
        // inherit the layer that this node ends up with.
        for (const Value& child : data["children"].AsList()) Build(child, &node, node.layer);
    });
    return node;
}

void NodeLoader::ReadKey(Node& node, const Value::Member& member) {
    const auto& [key, value] = member;
    if (key == "name") {
        codec::Read(value, node.name);
    } else if (key == "active") {
        node.SetActive(value.AsBool());
    } else if (key == "layer") {
        node.layer = layers::Named(value.AsText());
    } else if (key == "tags") {
        Codec<std::vector<std::string>>::Read(value, node.tags, {});
    } else if (key == "position") {
        node.SetLocalPosition(ReadVector(value, Vec3(0)));
    } else if (key == "rotation") {
        // A bare number is a turn about z: 90 is read as (0, 0, 90).
        node.SetLocalRotation(FromEuler(value.IsNumber() ? Vec3(0, 0, value.AsFloat()) : ReadVector(value, Vec3(0))));
    } else if (key == "scale") {
        node.SetLocalScale(ReadVector(value, Vec3(1)));
    } else if (key == "components") {
        AddComponents(node, value);
    } else if (key != "children") {
        // `children` is let through without a branch of its own, as `Build` reads it.
        value.Fail(fmt::format("a node has no key \"{}\"", key));
    }
}

// A second component of one type is written with a label, as in "AudioSource#2".
void NodeLoader::AddComponents(Node& node, const Value& components) {
    for (const Value::Member& member : components.AsMap()) {
        Attempt([&] {
            // "AudioSource#2" is looked up as "AudioSource". Without a '#', `find` gives npos and
            // the whole key is taken.
            const TypeInfo* type = TypeInfo::Find(std::string_view(member.key).substr(0, member.key.find('#')));
            if (!type || !type->create) member.value.Fail(fmt::format("unknown component \"{}\"", member.key));
            made.push_back({&SceneGraph::AddDormant(type->create(), node), &member.value});
        });
    }
}

void NodeLoader::Finish() {
    for (const Made& entry : made) {
        const Reading reading{&entry.component->Owner(), bundle};
        Attempt([&] {
            for (const Value::Member& field : entry.fields->AsMap()) {
                // The inner `Attempt` loses one field at most; the outer one keeps an error in
                // walking this component's data from stopping the components after it.
                Attempt([&] { entry.component->Info().ReadField(entry.component, field, reading); });
            }
        });
    }
    // Waits until the fields in all the trees are set, so no tree is announced while another is
    // half filled.
    for (Node* root : roots) SceneGraph::AnnounceLoaded(*root);
}

void NodeLoader::Wake() {
    // Each line names the first root, even when the mistake is in another tree.
    for (const std::string& mistake : mistakes) logs::Error("Loading {}: {}", roots.front()->name, mistake);
    SceneGraph::Wake(roots);
}

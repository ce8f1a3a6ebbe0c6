/*
 * Makes living node trees, either from a template's data through `NodeLoader` or from another
 * living tree through `Clone`. Both ways build the whole tree dormant, settle its fields and pose,
 * and wake it last, so that `OnCreate` meets a finished tree.
 */
#include "engine/scene/template.h"

#include "engine/scene/node_loader.h"
#include "engine/scene/scene_graph.h"

namespace {

Node& Make(const std::shared_ptr<Template>& source, Node* parent, const Vec3* position, const Quat* rotation) {
    if (!source) throw std::logic_error("there is no template to instantiate");
    NodeLoader loader(source->bundle.get(), SceneGraph::activeScene);
    Node& node = loader.Add(source->root, parent);
    loader.Finish();
    // Set after the node has its parent, because these are world values, and before the waking, so
    // that hooks see the final place.
    if (position) node.SetPosition(*position);
    if (rotation) node.SetRotation(*rotation);
    loader.Wake();
    return node;
}

Node& CopyStructure(const Node& original, Node* parent, Copies& copies) {
    Node& copy = SceneGraph::AddDormant(original.name, parent, SceneGraph::activeScene);
    copies[&original] = &copy;
    copy.layer = original.layer;
    copy.tags = original.tags;
    // The node's own switch, not `IsActive`: a node that is off only because of its parent must
    // not be copied as switched off itself.
    copy.SetActive(original.IsActiveSelf());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (const auto& component : original.Components()) {
        const auto create = component->Info().create;
        // A type that cannot be default constructed has no `create`. It gets no twin, and `Clone`
        // passes over it.
        if (create) copies[component.get()] = &SceneGraph::AddDormant(create(), copy);
    }
    for (const auto& child : original.Children()) CopyStructure(*child, &copy, copies);
    return copy;
}

}  // namespace

std::shared_ptr<Template> Template::Decode(const AssetEntry& entry) {
    auto decoded = std::make_shared<Template>();
    decoded->root = entry.ReadJson();
    decoded->bundle = entry.bundle;
    return decoded;
}

Node& Instantiate(const std::shared_ptr<Template>& source, Node* parent) {
    return Make(source, parent, nullptr, nullptr);
}

Node& Instantiate(const std::shared_ptr<Template>& source, Vec3 position, Node* parent) {
    return Make(source, parent, &position, nullptr);
}

Node& Instantiate(const std::shared_ptr<Template>& source, Vec3 position, Quat rotation, Node* parent) {
    return Make(source, parent, &position, &rotation);
}

Node& Clone(Node& original, Node* parent) {
    // Otherwise the copy would be added to the very tree being walked, and `CopyStructure` would
    // go on to copy the copy.
    if (parent && parent->IsWithin(original)) throw std::logic_error(original.FullPath() + " cannot hold its own copy");
    Copies copies;
    Node* copy = &CopyStructure(original, parent, copies);
    for (const Component* component : original.GetAllInChildren<Component>(true)) {
        const auto twin = copies.find(component);
        // Fields wait until the whole structure exists, so that a reference to a later sibling
        // already finds its twin in `copies`.
        if (twin != copies.end()) component->Info().Copy(static_cast<Component*>(twin->second), component, copies);
    }
    SceneGraph::AnnounceLoaded(*copy);
    SceneGraph::Wake({&copy, 1});
    return *copy;
}

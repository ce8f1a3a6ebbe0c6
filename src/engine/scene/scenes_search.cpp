/*
 * Searches the loaded scenes depth first, a node before its children and the roots in list order,
 * so the first match is the topmost along its branch. Most lookups hand a predicate to
 * `FindAnywhere`, while paths go to `SceneGraph`.
 */
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"

namespace scenes {
namespace {

using Wanted = std::function<bool(Node&)>;

Node* FindBelow(Node& node, const Wanted& wanted, const Node* searched = nullptr) {
    if (&node == searched) return nullptr;
    if (wanted(node)) return &node;
    for (const auto& child : node.Children()) {
        if (Node* found = FindBelow(*child, wanted, searched)) return found;
    }
    return nullptr;
}

Node* FindAnywhere(const Wanted& wanted) {
    for (const auto& root : Roots()) {
        if (Node* found = FindBelow(*root, wanted)) return found;
    }
    return nullptr;
}

}  // namespace

const Node::List& Roots() {
    return SceneGraph::ListBelow(nullptr);
}

Node* FindByName(std::string_view name) {
    return FindAnywhere([&](Node& node) { return node.IsActive() && node.name == name; });
}

Node* FindByTag(std::string_view tag) {
    return FindAnywhere([&](Node& node) { return node.IsActive() && node.HasTag(tag); });
}

Node* FindByPath(std::string_view path) {
    return SceneGraph::FindFromRoots(path.substr(path.starts_with('/') ? 1 : 0), SceneGraph::activeScene);
}

Node* FindNearest(Node& from, const Wanted& wanted) {
    // From Play in Canvas/Title/Play this searches Play, then Title without Play, then Canvas
    // without Title. Passing on the last scope spares a second look at a subtree that had no
    // match.
    for (Node *scope = &from, *searched = nullptr; scope; searched = scope, scope = scope->Parent()) {
        if (Node* found = FindBelow(*scope, wanted, searched)) return found;
    }
    const int scene = SceneGraph::SceneOf(from);
    // Nothing in the node's own tree matched, so other roots of its scene come next, and other
    // scenes last.
    Node* inSameScene = FindAnywhere([&](Node& node) { return wanted(node) && SceneGraph::SceneOf(node) == scene; });
    return inSameScene ? inSameScene : FindAnywhere(wanted);
}

std::vector<Node*> ActiveNodes() {
    std::vector<Node*> nodes;
    for (const auto& root : Roots()) {
        if (root->IsActive()) root->Walk([&](Node& node) { nodes.push_back(&node); }, false);
    }
    return nodes;
}

void Broadcast(std::string_view action, const Value& argument) {
    // The list is complete before the first `Send`, so nodes that an action creates do not get the
    // message.
    for (Node* node : ActiveNodes()) node->Send(action, argument);
}

}  // namespace scenes

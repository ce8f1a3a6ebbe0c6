/*
 * Turns a node into the list of sibling indexes that leads down to it from the roots, and back:
 * [0, 2] is the third child of the first root.
 */
#include "engine/scene/node_address.h"

#include "engine/scene/scenes.h"

Value AddressOf(const Node* node) {
    if (!node) return {};
    Value address = AddressOf(node->Parent());
    address.AsList().emplace_back(node->SiblingIndex());
    return address;
}

Node* NodeAt(const Value& address) {
    Node* node = nullptr;
    for (const Value& step : address.AsList()) {
        const Node::List& siblings = node ? node->Children() : scenes::Roots();
        const auto index = static_cast<size_t>(step.AsInt64());
        // A negative step has become a huge unsigned number, so this one test refuses it too.
        if (index >= siblings.size()) return nullptr;
        node = siblings[index].get();
    }
    return node;
}

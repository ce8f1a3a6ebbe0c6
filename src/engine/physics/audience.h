#pragma once

#include "engine/core/guard.h"
#include "engine/scene/component.h"

/// The components that implement `Listener` on a collider's node and on its body's. Remembered, because lasting
/// contacts are announced in every step.
template <class Listener>
class Audience {
public:
    /// Calls `tell(Listener&)` for each one that is running. `body` may be null.
    template <class Tell>
    void Address(const Node& node, const Component* body, Tell tell) {
        own.Address(node, tell);
        if (body && &body->Owner() != &node) ofBody.Address(body->Owner(), tell);
    }

private:
    struct Row {
        template <class Tell>
        void Address(const Node& node, Tell& tell) {
            // Components are only ever added at the end.
            if (last != node.Components().back().get()) Collect(node);
            for (const auto& [component, listener] : members) {
                if (component && component->IsRunning()) Guarded([&, listener = listener] { tell(*listener); });
            }
        }

        void Collect(const Node& node) {
            members.clear();
            for (const auto& component : node.Components()) {
                auto* listener = dynamic_cast<Listener*>(component.get());
                if (listener) members.emplace_back(component.get(), listener);
                last = component.get();
            }
        }

        Ref<Component> last;
        std::vector<std::pair<Ref<Component>, Listener*>> members;
    };

    Row own;
    Row ofBody;
};

/// The nearest running `Body` on or above a node.
template <class Body>
Body* BodyAbove(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        Body* body = above->Get<Body>();
        if (body && body->IsRunning()) return body;
    }
    return nullptr;
}

#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace ZQLibraryUI {

class ColliderEventChecker;

/// Hands on presses on its node's 3D collider as events.
class ColliderEventTriggerListener : public Component {
public:
    /// The node's listener; it gets one if it has none.
    static ColliderEventTriggerListener& Get(Node& node);
    /// Sees to it that the scene has a checker.
    static void InitChecker();

    void FixedOnMouseUpAsButton() { OnClick.Fire(Owner()); }
    void FixedOnMouseDown() { OnDown.Fire(Owner()); }
    void FixedOnMouseUp() { OnUp.Fire(Owner()); }

    /// Comes at the press, before `OnDown`.
    Event<Node&> OnClick;
    Event<Node&> OnDown;
    Event<Node&> OnUp;
    /// The checker raises none of these.
    Event<Node&> OnEnter;
    Event<Node&> OnExit;
    Event<Node&> OnDragging;

private:
    static inline Ref<ColliderEventChecker> mChecker;
};

/// Tells the nearest listener under each press. A scene needs one.
class ColliderEventChecker : public Component {
private:
    void OnFrame() override;

    Ref<ColliderEventTriggerListener> mListener;
};

}  // namespace ZQLibraryUI

#pragma once

#include "engine/core/event.h"
#include "engine/scene/action_list.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

/// Hands on what the pointer does to a node as events, so that code can make any picture clickable or draggable:
///
///     EventTriggerListener::Get(node).OnClick.Add(*this, [this](Node&, const PointerEvent&) { Close(); });
class PointerRelay : public Component, public IPressListener, public IHoverListener, public IDragListener {
public:
    using Notice = Event<Node&, const PointerEvent&>;

    static void Describe(Type<PointerRelay>& type) { type.Field("OnEngineClick", &PointerRelay::OnEngineClick); }

    Notice OnClick;
    Notice OnDown;
    Notice OnEnter;
    Notice OnExit;
    /// Wherever a press on the node is released.
    Notice OnUp;
    Notice OnDragging;
    Notice OnBeginDragging;
    Notice OnEndDragging;
    Notice OnInitializePotentialDragging;
    /// What content binds to a click; it follows `OnClick`.
    ActionList OnEngineClick;

private:
    void OnPointerClick(const PointerEvent& event) override {
        OnClick.Fire(Owner(), event);
        OnEngineClick.Run(Owner());
    }
    void OnPointerDown(const PointerEvent& event) override { OnDown.Fire(Owner(), event); }
    void OnPointerUp(const PointerEvent& event) override { OnUp.Fire(Owner(), event); }
    void OnPointerEnter(const PointerEvent& event) override { OnEnter.Fire(Owner(), event); }
    void OnPointerExit(const PointerEvent& event) override { OnExit.Fire(Owner(), event); }
    void OnBeginDrag(const PointerEvent& event) override { OnBeginDragging.Fire(Owner(), event); }
    void OnDrag(const PointerEvent& event) override { OnDragging.Fire(Owner(), event); }
    void OnEndDrag(const PointerEvent& event) override { OnEndDragging.Fire(Owner(), event); }
    void OnInitializePotentialDrag(const PointerEvent& event) override {
        OnInitializePotentialDragging.Fire(Owner(), event);
    }
};

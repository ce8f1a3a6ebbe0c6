#include "foundation/input/event_trigger_listener.h"

#include "engine/ui/graphic.h"

namespace YUVEX::MODULE {

void EventTriggerListener::Describe(Type<EventTriggerListener>& type) {
    type.Field("OnEngineClick", &EventTriggerListener::OnEngineClick);
}

EventTriggerListener& EventTriggerListener::Get(Node& node) {
    return node.GetOrAdd<EventTriggerListener>();
}

void EventTriggerListener::Remove(Node& node) {
    if (auto* relay = node.Get<EventTriggerListener>()) relay->Destroy();
}

void EventTriggerListener::Remove(Graphic& graphic) {
    Remove(graphic.Owner());
}

void EventTriggerListener::SetCommonClick(Notice::Handler onPointDown, Notice::Handler onPointUp) {
    OnDown.Clear();
    OnDown.Add(std::move(onPointDown));
    OnUp.Clear();
    OnUp.Add(std::move(onPointUp));
}

void EventTriggerListener::OnPointerClick(const PointerEvent& event) {
    OnClick.Fire(Owner(), event);
    OnEngineClick.Run(Owner());
}

}  // namespace YUVEX::MODULE

#include "foundation/input/event_trigger_listener.h"

#include "engine/ui/graphic.h"

namespace YUVEX::MODULE {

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

}  // namespace YUVEX::MODULE

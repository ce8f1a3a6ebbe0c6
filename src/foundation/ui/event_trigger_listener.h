#pragma once

#include "foundation/input/pointer_relay.h"

/// The interface library's relay. A node may have it beside the one in `YUVEX::MODULE`, each with its own handlers.
class EventTriggerListener : public PointerRelay {
public:
    /// The node's relay; it gets one if it has none.
    static EventTriggerListener& Get(Node& node) { return node.GetOrAdd<EventTriggerListener>(); }
};

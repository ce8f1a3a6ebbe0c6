#pragma once

#include "foundation/input/pointer_relay.h"

class Graphic;

namespace YUVEX::MODULE {

/// The base library's relay.
class EventTriggerListener : public PointerRelay {
public:
    /// The node's relay; it gets one if it has none.
    static EventTriggerListener& Get(Node& node);
    static void Remove(Node& node);
    static void Remove(Graphic& graphic);

    /// Replaces all handlers of `OnDown` and `OnUp`.
    void SetCommonClick(Notice::Handler onPointDown, Notice::Handler onPointUp);
};

}  // namespace YUVEX::MODULE

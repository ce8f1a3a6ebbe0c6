#include "foundation/register.h"

#include "foundation/flow/routine_executor.h"
#include "foundation/input/event_trigger_listener.h"
#include "foundation/input/runtime_debug.h"
#include "foundation/net/http_manager.h"
#include "foundation/scene/sorting_layer_exposed.h"
#include "foundation/ui/event_trigger_listener.h"
#include "foundation/ui/safe_area.h"
#include "foundation/ui/ui_event_delegate.h"

void RegisterFoundation() {
    RegisterComponents<RuntimeDebug, YUVEX::MODULE::EventTriggerListener>();
    RegisterComponents<EventTriggerListener, SafeArea, UIEventDelegate>();
    RegisterComponents<EngineToolKit::SortingLayerExposed, RoutineExecutor, YUVEX::HttpManager>();
}

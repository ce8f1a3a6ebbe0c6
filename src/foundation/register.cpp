#include "foundation/register.h"

#include "foundation/flow/routine_executor.h"
#include "foundation/input/event_trigger_listener.h"
#include "foundation/input/runtime_debug.h"
#include "foundation/layout/game_view_anchor.h"
#include "foundation/layout/game_view_layer_scalar.h"
#include "foundation/layout/safe_area.h"
#include "foundation/net/http_manager.h"
#include "foundation/paging/page_view.h"
#include "foundation/scene/sorting_layer_exposed.h"
#include "foundation/textures/dynamic_asset.h"
#include "foundation/textures/dynamic_asset_manager.h"
#include "foundation/touch/collider_event_trigger_listener.h"
#include "foundation/touch/game_view_input_manager.h"
#include "foundation/touch/sprite_drag.h"
#include "foundation/ui/atlas_image.h"
#include "foundation/ui/event_trigger_listener.h"
#include "foundation/ui/ui_event_delegate.h"

void RegisterFoundation() {
    RegisterComponents<RuntimeDebug, YUVEX::MODULE::EventTriggerListener>();
    RegisterComponents<EventTriggerListener, SafeArea, UIEventDelegate>();
    RegisterComponents<EngineToolKit::SortingLayerExposed, RoutineExecutor, YUVEX::HttpManager>();
    RegisterComponents<AtlasImage, GameViewAnchor, GameViewLayerScalar, PageIndicator, PageView>();
    RegisterComponents<GameViewInputManager, ZQLibraryUI::SpriteDrag>();
    RegisterComponents<ZQLibraryUI::ColliderEventChecker, ZQLibraryUI::ColliderEventTriggerListener>();
    RegisterComponents<DynamicAsset, DynamicAssetManager>();
}

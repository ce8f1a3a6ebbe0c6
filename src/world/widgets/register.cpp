/*
 * Hands the widget component types included above to the engine's registration in a single call.
 */
#include "world/widgets/register.h"

#include "world/widgets/animated_image.h"
#include "world/widgets/arrow_scroll.h"
#include "world/widgets/banner_logic.h"
#include "world/widgets/curtain.h"
#include "world/widgets/custom_mesh_filter.h"
#include "world/widgets/mesh_rendered_layer.h"
#include "world/widgets/nav_btn.h"
#include "world/widgets/panel_selector.h"
#include "world/widgets/scaler_ui.h"
#include "world/widgets/ui_animated_button.h"
#include "world/widgets/ui_animated_button_event_trigger.h"
#include "world/widgets/ui_button_close_popup_on_click.h"
#include "world/widgets/ui_click_disabled.h"
#include "world/widgets/ui_click_sound.h"
#include "world/widgets/ui_pulsate.h"
#include "world/widgets/ui_scrollbar_fix.h"

// A new widget needs both its include and a place in this list. Types without a `Describe` of
// their own, such as `PanelSelector`, are listed as well.
void RegisterWorldWidgets() {
    RegisterComponents<AnimatedImage, ArrowScroll, BannerLogic, Curtain, CustomMeshFilter, MeshRenderedLayer, NavBtn,
                       PanelSelector, ScalerUI, UIAnimatedButton, UIAnimatedButtonEventTrigger,
                       UIButtonClosePopupOnClick, UIClickDisabled, UIClickSound, UIPulsate, UIScrollbarFix>();
}

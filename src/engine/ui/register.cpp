/*
 * Hands the interface's component types to RegisterComponents, grouped into basics, graphics,
 * controls and layouts; Layout itself is abstract and so not listed, though GridLayout's
 * description still draws on it through Base.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layouts.h"
#include "engine/ui/mask.h"
#include "engine/ui/narrow_place.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/world_text.h"

void RegisterUi() {
    RegisterComponents<UiRect, Canvas, CanvasGroup, Mask, NarrowPlace>();
    RegisterComponents<Graphic, UiImage, RawImage, Text, WorldText>();
    RegisterComponents<Control, Button, Toggle, Slider, InputField, ScrollView>();
    RegisterComponents<RowLayout, ColumnLayout, GridLayout>();
}

/*
 * Switches a rectangle between two anchored positions when its canvas crosses a width, and writes
 * nothing between crossings, so other code's moves last until the next one.
 */
#include "engine/ui/narrow_place.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

void NarrowPlace::Describe(Type<NarrowPlace>& type) {
    type.Field("narrowerThan", &NarrowPlace::narrowerThan)
        .Field("at", &NarrowPlace::at)
        .Watch("narrow", &NarrowPlace::narrow);
}

void NarrowPlace::OnLateFrame() {
    const Canvas* canvas = Canvas::Above(Owner());
    if (!canvas) return;
    UiRect& rect = UiRect::Of(Owner());
    // Taken once, before the first switch, so `at` can't be mistaken for the wide position.
    if (!wideAt) wideAt = rect.AnchoredPosition();
    const bool nowNarrow = canvas->GetRect().Width() < narrowerThan;
    if (nowNarrow == narrow) return;
    narrow = nowNarrow;
    rect.SetAnchoredPosition(narrow ? at : *wideAt);
}

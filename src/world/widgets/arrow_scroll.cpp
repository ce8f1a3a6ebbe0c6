/*
 * The pointer events only set a flag; each frame then moves the list and scales the arrow by what
 * the flag says.
 */
#include "world/widgets/arrow_scroll.h"

#include "engine/core/frame.h"
#include "engine/ui/scroll_view.h"

void ArrowScroll::Describe(Type<ArrowScroll>& type) {
    type.Field("scrollRect", &ArrowScroll::scrollRect)
        .Field("scrollSpeed", &ArrowScroll::scrollSpeed)
        .Field("scaleSpeed", &ArrowScroll::scaleSpeed)
        .Field("minScale", &ArrowScroll::minScale)
        .Field("maxScale", &ArrowScroll::maxScale);
}

void ArrowScroll::Scroll() {
    if (!scroll) return;
    // Positions run from 0 to 1, so a speed of 0.5 crosses the whole list in two seconds.
    const Vec2 position = scrollRect->NormalizedPosition() + scrollSpeed * frame::Delta();
    scrollRect->SetNormalizedPosition(glm::clamp(position, 0.0f, 1.0f));
}

void ArrowScroll::OnFrame() {
    Scroll();
    const float growth = (scroll ? -scaleSpeed : scaleSpeed) * frame::Delta();
    // At a `scaleSpeed` of 1, sinking from 1 to 0.75 takes a quarter of a second, and so does
    // rising again.
    Owner().SetLocalScale(Clamp(Owner().LocalScale().x + growth, minScale, maxScale));
}

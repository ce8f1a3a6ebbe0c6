/*
 * Writes the list's position from the bar each frame, so a position set on the list by other means
 * does not last.
 */
#include "world/widgets/ui_scrollbar_fix.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

void UIScrollbarFix::Describe(Type<UIScrollbarFix>& type) {
    type.Field("scrollRect", &UIScrollbarFix::scrollRect).Field("scrollbar", &UIScrollbarFix::scrollbar);
}

void UIScrollbarFix::OnFrame() {
    // A value of 0.6 with a handle of 0.2 puts the list at 0.5.
    scrollRect->SetNormalizedPosition({0, scrollbar->GetValue() - scrollbar->HandleSize() / 2});
}

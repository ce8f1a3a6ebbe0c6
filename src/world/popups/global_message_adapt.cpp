/*
 * Records the toast's anchored position on creation and writes it back each frame.
 */
#include "world/popups/global_message_adapt.h"

#include "engine/ui/ui_rect.h"

void GlobalMessageAdapt::OnCreate() {
    anchorPos = UiRect::Of(Owner()).AnchoredPosition();
}

void GlobalMessageAdapt::OnFrame() {
    UiRect::Of(Owner()).SetAnchoredPosition(anchorPos);
}

/*
 * Reads the canvas group at the moment of the click, so a change of its state counts at once.
 */
#include "world/widgets/ui_click_disabled.h"

#include "engine/ui/canvas_group.h"
#include "world/audio/sound_controller.h"

void UIClickDisabled::OnPointerClick(const PointerEvent&) {
    if (!Owner().Require<CanvasGroup>().interactable) SoundController::instance->PlaySound(Sounds::NotEnough);
}

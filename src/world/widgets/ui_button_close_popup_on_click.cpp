/*
 * Offers `Close` as a named action, which hides the popup and plays the exit sound.
 */
#include "world/widgets/ui_button_close_popup_on_click.h"

#include "world/audio/sound_controller.h"
#include "world/popups/popup_base.h"

void UIButtonClosePopupOnClick::Describe(Type<UIButtonClosePopupOnClick>& type) {
    type.Field("popup", &UIButtonClosePopupOnClick::popup).Action("Close", &UIButtonClosePopupOnClick::Close);
}

// `popup` has to be set before this runs.
void UIButtonClosePopupOnClick::Close() {
    popup->Hide();
    SoundController::instance->PlaySound(Sounds::ButtonExit);
}

/*
 * Shows a button on a single channel and, on a tap, plays the click sound and starts the host's
 * game promotion action.
 */
#include "promotion/more_exciting.h"

#include "shell/native/qv_utils.h"
#include "shell/native/zq_native_action.h"
#include "world/audio/sound_controller.h"

void MoreExciting::Describe(Type<MoreExciting>& type) {
    type.Action("OnClicked", &MoreExciting::OnClicked);
}

void MoreExciting::OnCreate() {
    // Decided once, on creation, by an exact match of the name.
    if (QVUtils::GetChannelName() != CHANNEL) Owner().SetActive(false);
}

void MoreExciting::OnClicked() {
    if (SoundController::instance) SoundController::instance->PlaySound(Sounds::ButtonClick);
    QVUtils::CallAction_Void(ZQNativeAction::ACTION_VOID_PLATFORM_GAME_PROMO, "");
}

/*
 * Swings a button from side to side in an endless cycle, or hides it where other games are
 * switched off.
 */
#include "promotion/more_game_button_shake.h"

#include "engine/tween/tween.h"
#include "shell/native/qv_utils.h"

namespace {

constexpr float WIGGLE_DEGREES = 16;
constexpr float WIGGLE_SECONDS = 0.11f;
constexpr int WIGGLES = 4;
constexpr float LEAN_DEGREES = 8;
constexpr float LEAN_SECONDS = 0.06f;
constexpr float REST_SECONDS = 5;

}  // namespace

void MoreGameButtonShake::Describe(Type<MoreGameButtonShake>& type) {
    type.Field("showMoreGame", &MoreGameButtonShake::showMoreGame)
        .Action("ShakeButton", &MoreGameButtonShake::ShakeButton);
}

void MoreGameButtonShake::OnCreate() {
    if (showMoreGame && QVUtils::IsMoreGameEnabled()) {
        QVUtils::InitPromote();
    } else {
        Owner().SetActive(false);
    }
}

void MoreGameButtonShake::ShakeButton() {
    Node& button = Owner();
    const std::string id = std::to_string(std::hash<const Node*>{}(&button)) + "PlayTipEx";
    // Ends the tweens of an earlier call, so repeated calls do not stack their turns. The id holds
    // a hash of the node's address, which keeps buttons apart.
    tween::KillId(id);
    tween::Kill(button);
    const Tween wiggle = tween::Chain(button)
                             .Then(tween::RotateBy(button, -WIGGLE_DEGREES, WIGGLE_SECONDS))
                             .Then(tween::RotateBy(button, WIGGLE_DEGREES, WIGGLE_SECONDS))
                             .WithLoops(WIGGLES)
                             .WithId(id);
    // Leans to +8 degrees, swings four times to -8 and back, then returns to 0, so the turns
    // cancel out. That is 0.06 + 4 * 0.22 + 0.06 = 1 second of movement before 5 seconds of rest.
    tween::Chain(button)
        .Then(tween::RotateBy(button, LEAN_DEGREES, LEAN_SECONDS))
        .Then(wiggle)
        .Then(tween::RotateBy(button, -LEAN_DEGREES, LEAN_SECONDS))
        .Rest(REST_SECONDS)
        .Forever();
}

/*
 * Handles one arrow's touches, sprites and press animation. A permitted touch animates the arrow
 * and reports its direction and position to the dance manager, which also plays the same animation
 * for the opponent's jumps.
 */
#include "minigames/prototypes/dancing/touchable_dance_arrow.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "minigames/prototypes/dancing/dance_game_manager.h"

namespace {

constexpr float PRESS_SCALE = 1.2f;
constexpr float PRESS_SECONDS = 0.1f;

}  // namespace

void TouchableDanceArrow::Describe(Type<TouchableDanceArrow>& type) {
    using Self = TouchableDanceArrow;
    type.Field("dir", &Self::dir)
        .Field("disabledSprite", &Self::disabledSprite)
        .Field("pressedSprite", &Self::pressedSprite)
        .Watch("canBeTouched", &Self::canBeTouched);
}

void TouchableDanceArrow::OnCreate() {
    startingScale = Owner().LocalScale();
    canBeTouched = false;
    spriteRenderer = Owner().GetInChildren<SpriteRenderer>();
    // The renderer's initial sprite is the enabled look, so it has to be saved before ShowState
    // replaces it.
    enabledSprite = spriteRenderer->sprite;
    ShowState();
}

void TouchableDanceArrow::OnTouch(std::shared_ptr<QuovTouch>) {
    if (!canBeTouched) return;
    AnimatedPress();
    DanceGameManager::instance->ArrowTouched(dir, Owner().Position());
}

void TouchableDanceArrow::EnableTouching(bool state) {
    canBeTouched = state;
    ShowState();
}

void TouchableDanceArrow::ShowState() {
    spriteRenderer->sprite = canBeTouched ? enabledSprite : disabledSprite;
}

void TouchableDanceArrow::AnimatedPress() {
    spriteRenderer->sprite = pressedSprite;
    // A second press can interrupt the first halfway. Returning to the stored startingScale, not
    // the current scale, keeps repeated presses from leaving the arrow enlarged.
    tween::Kill(Owner());
    tween::Chain(Owner())
        .Then(tween::ScaleTo(Owner(), Vec3(PRESS_SCALE), PRESS_SECONDS).WithEase(Ease::InBounce))
        .Then(tween::ScaleTo(Owner(), startingScale, PRESS_SECONDS).WithEase(Ease::InBounce))
        .Call(*this, [this] { ShowState(); });
}

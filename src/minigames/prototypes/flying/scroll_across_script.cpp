/*
 * Moves its node left at the game's current scrolling speed and destroys it when its lifetime runs
 * out; nothing happens before `Init`.
 */
#include "minigames/prototypes/flying/scroll_across_script.h"

#include "engine/core/frame.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/prototypes/flying/flying_game_manager.h"

void ScrollAcrossScript::Describe(Type<ScrollAcrossScript>& type) {
    type.Field("isCloud", &ScrollAcrossScript::isCloud)
        .Watch("multiplier", &ScrollAcrossScript::multiplier)
        .Watch("timeUntilDestroy", &ScrollAcrossScript::timeUntilDestroy);
}

void ScrollAcrossScript::Init(float newMultiplier, float lifetime, const std::shared_ptr<Sprite>& sprite) {
    if (isCloud && sprite) {
        // Only clouds change their picture; other things keep their own even when a sprite is
        // passed.
        if (auto* renderer = Owner().GetInChildren<SpriteRenderer>()) renderer->sprite = sprite;
    }
    multiplier = newMultiplier;
    timeUntilDestroy = lifetime;
    initialized = true;
}

void ScrollAcrossScript::OnFrame() {
    const FlyingGameManager* game = FlyingGameManager::instance.Get();
    if (!initialized || !game) return;
    // Speed is read every frame, so changes reach things already on screen: 2 with a multiplier of
    // 0.5 moves 1 unit per second.
    Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(-game->scrollingSpeed * multiplier * frame::Delta(), 0, 0));
    timeUntilDestroy -= frame::Delta();
    if (timeUntilDestroy <= 0) Owner().Destroy();
}

#pragma once

#include "engine/scene/component.h"
#include "minigames/prototypes/dancing/arrow_direction.h"
#include "world/touch/quov_touch.h"

class Sprite;
class SpriteRenderer;

/// One arrow pad of the dance floor. While it may be touched, a touch presses it and sends the player's creature there.
class TouchableDanceArrow : public Component, public ITouchable {
public:
    static void Describe(Type<TouchableDanceArrow>& type);

    void OnTouch(std::shared_ptr<QuovTouch> touch) override;
    void EnableTouching(bool state);
    void AnimatedPress();

    ArrowDirection dir = ArrowDirection::Up;

private:
    void OnCreate() override;
    void ShowState();

    std::shared_ptr<Sprite> disabledSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> enabledSprite;
    Vec3 startingScale{1};
    bool canBeTouched = false;
    Ref<SpriteRenderer> spriteRenderer;
};

#pragma once

#include "creatures/toys/toy_base.h"

struct Clip;

enum class BonusAction { Rotate360, Rotate720, RotateNegative360, Rotate180, None };

/// Bounces its creature a few times. A tap makes the next bounce a somersault, and starts the count again.
class ToyTrampoline : public ToyBase {
public:
    static void Describe(Type<ToyTrampoline>& type);

    void OnTouch(std::shared_ptr<QuovTouch> touch) override;
    void BeginRemove() override;

private:
    void EndEquip() override;
    void EquipedUpdate() override;
    void EndRemove() override;

    void StartJump();
    void StartSomersault();
    /// One frame of a bounce; true at its end.
    bool AnimateJump();

    int jumpCount = 5;
    /// Bounces a second.
    float trampolineJumpSpeed = 1.5f;
    float trampolineJumpHeight = 1.5f;
    float bonusJumpHeight = 1;
    std::shared_ptr<Clip> trampolineAnimation;

    /// It carries over from one rider to the next, so only the very first gets all `jumpCount` bounces.
    int jumpCounter = 0;
    float jumpAnimPhase = 0;
    /// For the next bounce.
    BonusAction bonusAction = BonusAction::None;
    // The somersault under way, in degrees; a plain bounce has no `bonusRotation`.
    float currentRotation = 0;
    float bonusRotation = 0;
    /// It will land on its head, and the next bounce must turn it back.
    bool upsideDown = false;
};

/*
 * Seats one rider, and tells the wheel when that rider is settled and when it starts to leave.
 */
#pragma once

#include "creatures/toys/toy_base.h"

class ToyFerrisWheel;

/// A gondola of the ferris wheel.
class FerrisWheelSeatBase : public ToyBase {
public:
    static void Describe(Type<FerrisWheelSeatBase>& type);

    bool HasAnimal() const { return IsEquipped(); }

    void OnTouch(std::shared_ptr<QuovTouch>) override {}
    void BeginRemove() override;

private:
    void BeginEquip() override;
    void EndEquip() override;

    // Used without a check, so it must be set.
    Ref<ToyFerrisWheel> ferrisWheel;
};

/*
 * Holds the poses and the stay timer shared by toys for two.
 */
#include "creatures/toys/pairs/pair_seat.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "engine/core/rng.h"

void PairSeat::Describe(Type<PairSeat>& type) {
    type.Base<ToyBase>().Field("side", &PairSeat::side);
}

void PairSeat::PlayMidAirAnimations() {
    animal->PlayAnimation(Animations::ClickEmotions, true, Facing());
    animal->PlayAnimation(Animations::InTheAir, true, Facing());
}

void PairSeat::PlayLandedAnimations() {
    animal->PlayAnimation(Animations::Neutral, true, Facing());
    PlayRiderIdle(Facing());
}

void PairSeat::ProlongStay() {
    // Seats that draw 0.2 and 0.7 run out half a second apart, if their stays are equally long.
    if (IsEquipped()) equipedTimer = rng::Real();
}

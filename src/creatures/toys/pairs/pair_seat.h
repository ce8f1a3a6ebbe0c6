#pragma once

#include "creatures/toys/toy_base.h"

/// One of the two places on a toy whose riders face each other.
class PairSeat : public ToyBase {
public:
    static void Describe(Type<PairSeat>& type);

    /// Legs out and a glad face, for as long as the rider is off the ground.
    void PlayMidAirAnimations();
    void PlayLandedAnimations();
    /// Starts the stay again, give or take a second so that the two do not leave as one.
    void ProlongStay();

    /// 1 on the right, -1 on the left.
    int side = 1;

protected:
    Direction Facing() const { return side > 0 ? Direction::Left : Direction::Right; }
};

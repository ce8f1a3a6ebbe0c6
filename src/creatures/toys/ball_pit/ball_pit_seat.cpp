/*
 * Hands its touches on to the pit, which answers them as its own.
 */
#include "creatures/toys/ball_pit/ball_pit_seat.h"

#include "creatures/toys/toy_base.h"

void BallPitSeat::Describe(Type<BallPitSeat>& type) {
    type.Field("ballPit", &BallPitSeat::ballPit);
}

void BallPitSeat::OnTouch(std::shared_ptr<QuovTouch> touch) {
    ballPit->OnTouch(std::move(touch));
}

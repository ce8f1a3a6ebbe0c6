/*
 * Lets the rally decide how long its rider stays, and ends the rally when the rider goes.
 */
#include "creatures/toys/pairs/toy_volley_ball_seat.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/toys/pairs/toy_volley_ball.h"

void ToyVolleyBallSeat::Describe(Type<ToyVolleyBallSeat>& type) {
    type.Base<PairSeat>().Field("volleyBall", &ToyVolleyBallSeat::volleyBall);
}

void ToyVolleyBallSeat::OnTouch(std::shared_ptr<QuovTouch> touch) {
    volleyBall->OnTouch(std::move(touch));
}

void ToyVolleyBallSeat::EndEquip() {
    animal->sphereCollider->SetEnabled(false);
    ToyBase::EndEquip();
    PlayRiderIdle(Facing());
}

void ToyVolleyBallSeat::EquipedUpdate() {
    if (volleyBall->isOver) {
        BeginRemove();
    } else if (!volleyBall->IsFull()) {
        ToyBase::EquipedUpdate();
    }
}

void ToyVolleyBallSeat::BeginRemove() {
    // The shared flag also sends the partner off, at its next EquipedUpdate, and stops the hops
    // while the ball comes down.
    volleyBall->isOver = true;
    ToyBase::BeginRemove();
}

/*
 * Pours balls into the pit under a cover that soon goes, and adds shadows, wind and sounds to the
 * wading that WadingToy does. The turbulence blows from BeginEquip until EndRemove, while the
 * blower is heard only from EndEquip on.
 */
#include "creatures/toys/ball_pit/toy_ball_pit.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/toys/ball_pit/ball_pit_ball.h"
#include "creatures/toys/ball_pit/turbulence_area.h"

namespace {

constexpr Vec3 POURING_OFFSET(0, 2, 0);
// In strides from the snap point.
constexpr float LEFT_TURN = 0.5f;
constexpr float RIGHT_TURN = 2.5f;

}  // namespace

void ToyBallPit::Describe(Type<ToyBallPit>& type) {
    type.Base<WadingToy>()
        .Field("tubulence", &ToyBallPit::tubulence)
        .Field("ballCover", &ToyBallPit::ballCover)
        .Field("coverTime", &ToyBallPit::coverTime)
        .Field("animalPosOffsetToDisableBallShadows", &ToyBallPit::animalPosOffsetToDisableBallShadows)
        .Field("jumpTargetPos", &ToyBallPit::jumpTargetPos);
}

void ToyBallPit::OnStart() {
    CreateBalls(Owner().Position() + POURING_OFFSET, Owner());
    // CreateBalls has to come first. A ball that leaves the turbulence's trigger then returns to
    // the pit.
    for (const auto& ball : balls) ball->SetArea(tubulence->Owner());
    StartRoutine(Uncover());
}

Routine ToyBallPit::Uncover() {
    co_await Seconds(coverTime);
    ballCover->SetActive(false);
}

void ToyBallPit::BeginEquip() {
    ToyBase::BeginEquip();
    tubulence->isActive = true;
    // Set after the base call, so that this value is the one that stays.
    beginPos = jumpTargetPos->Position();
}

void ToyBallPit::EndEquip() {
    animal->sphereCollider->SetEnabled(false);
    ToyBase::EndEquip();
    PlaySound(Sounds::BallPitDomeOn);
    blower = PlayLoopSound(Sounds::BallPitDomeRun);
}

void ToyBallPit::EquipedUpdate() {
    ShowShadowsBeyond(animalPosOffsetToDisableBallShadows);
    // With a stride of 0.4 the rider turns at 0.2 and at 1.0 to the right of the snap point.
    Wade(toySnapPosition->Position(), LEFT_TURN, RIGHT_TURN);
}

void ToyBallPit::ShowShadowsBeyond(float distance) {
    const float riderX = animal->Owner().Position().x;
    for (const auto& ball : balls) {
        if (ball) ball->shadow->SetActive(std::abs(ball->Owner().Position().x - riderX) >= distance);
    }
}

void ToyBallPit::BeginRemove() {
    WadingToy::BeginRemove();
    // No distance is below 0, so this brings back the shadows that the ride had hidden. It still
    // needs the rider to be set.
    ShowShadowsBeyond(0);
}

void ToyBallPit::EndRemove() {
    ToyBase::EndRemove();
    tubulence->isActive = false;
    PlaySound(Sounds::BallPitDomeOff);
    StopLoopSound(blower);
}

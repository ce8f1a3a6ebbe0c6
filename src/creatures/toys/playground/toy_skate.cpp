/*
 * Starts the board's clip and sound once the rider is on, and parks the board again as the rider
 * begins to leave.
 */
#include "creatures/toys/playground/toy_skate.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "engine/tween/clip_animator.h"

void ToySkate::Describe(Type<ToySkate>& type) {
    type.Base<ToyBase>().Field("skateboard", &ToySkate::skateboard);
}

void ToySkate::OnCreate() {
    // Taken before the clip has moved the board, as this is the pose that Restore returns to.
    parked = RestingPose(*skateboard);
}

void ToySkate::EndEquip() {
    ToyBase::EndEquip();
    animal->sphereCollider->SetEnabled(false);
    BeginToyAnimation();
    BeginAnimalAnimation();
}

void ToySkate::BeginRemove() {
    ToyBase::BeginRemove();
    StopToyAnimation();
}

void ToySkate::BeginToyAnimation() {
    animator->Play("SkateboardAnim");
    PlaySound(Sounds::SkateboardRide);
}

void ToySkate::StopToyAnimation() {
    // A clip still running could move the board away from its parked pose again.
    animator->Stop();
    parked.Restore();
}

void ToySkate::BeginAnimalAnimation() {
    animal->PlayAnimation(Animations::TongueOut, true);
    animal->PlayAnimation(Animations::Idle, true, Direction::Right);
}

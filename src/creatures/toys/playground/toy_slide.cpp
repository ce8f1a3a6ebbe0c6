/*
 * Lets a clip carry the snap pivot down the slide while the rider is held to it, for `slideFor`
 * seconds.
 */
#include "creatures/toys/playground/toy_slide.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "engine/core/frame.h"
#include "engine/tween/clip_animator.h"

void ToySlide::Describe(Type<ToySlide>& type) {
    type.Base<ToyBase>().Field("toySnapPivot", &ToySlide::toySnapPivot).Field("slideFor", &ToySlide::slideFor);
}

void ToySlide::OnCreate() {
    top = RestingPose(*toySnapPivot);
}

void ToySlide::BeginEquip() {
    // The last ride left the pivot where its clip had brought it, so it goes back to the top
    // before the base class takes the next rider in.
    animator->Stop();
    top.Restore();
    ToyBase::BeginEquip();
}

void ToySlide::EndEquip() {
    constexpr float WHISTLE_VOLUME = 0.7f;
    ToyBase::EndEquip();
    animal->PlayAnimation(Animations::Slide, true, Direction::Left);
    animal->PlayAnimation(Animations::Idle, false, Direction::Neutral, true);
    animator->Play("toy_slide_slideDown");
    PlaySound(Sounds::SlideDown, WHISTLE_VOLUME);
}

void ToySlide::EquipedUpdate() {
    HoldAtSnap();
    equipedTimer += frame::Delta();
    // A `slideFor` shorter than the clip ends the ride part of the way down.
    if (equipedTimer >= slideFor) BeginRemove();
}

void ToySlide::BeginRemove() {
    EndRemove();
}

/*
 * Turns the two animation references into playable animations on a new controller; `Init` must run
 * before `Idle`, `OnAnimal` or `TrackMovement` is used.
 */
#include "creatures/toys/loose/animation_list_toy_box.h"

void AnimationListToyBox::Describe(Type<AnimationListToyBox>& type) {
    type.Field("IdleRef", &AnimationListToyBox::IdleRef).Field("OnAnimalRef", &AnimationListToyBox::OnAnimalRef);
}

std::shared_ptr<RigAnimationsController> AnimationListToyBox::Init() {
    CreateController();
    Idle = actions->AddRef(IdleRef, 0);
    OnAnimal = actions->AddRef(OnAnimalRef, 0);
    TrackMovement = &actions->GetTrackByIndex(0);
    return actions;
}

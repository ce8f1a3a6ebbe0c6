/*
 * Builds the controller of a prototype creature and fills the four weighted lists from the
 * reference lists set in the data.
 */
#include "minigames/prototypes/unicorn_dancing_animation_list.h"

void UnicornDancingAnimationList::Describe(Type<UnicornDancingAnimationList>& type) {
    using Self = UnicornDancingAnimationList;
    type.Field("BodySquatRefs", &Self::BodySquatRefs)
        .Field("BodyDanceRefs", &Self::BodyDanceRefs)
        .Field("BodyInTheAirRefs", &Self::BodyInTheAirRefs)
        .Field("BodyIdleRefs", &Self::BodyIdleRefs);
}

std::shared_ptr<RigAnimationsController> UnicornDancingAnimationList::Init() {
    constexpr int MOVEMENT = 0;
    constexpr int EMOTION = 1;
    AnimationListBase::Init();
    CreateController();
    AddRefs(bodySquats, BodySquatRefs, MOVEMENT);
    AddRefs(bodyIdles, BodyIdleRefs, MOVEMENT);
    AddRefs(bodyDances, BodyDanceRefs, MOVEMENT);
    AddRefs(bodyInTheAirs, BodyInTheAirRefs, MOVEMENT);
    // The four body lists share track 0, so resetting this track in JumpingUnicorn::SetupJump
    // covers whichever of them is playing. Track 1 gets no list here.
    TrackMovement = &actions->GetTrackByIndex(MOVEMENT);
    TrackEmotion = &actions->GetTrackByIndex(EMOTION);
    return actions;
}

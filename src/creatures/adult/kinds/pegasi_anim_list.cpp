/*
 * Adds wing animations on a track of their own to the adult's lists, and chooses which of them
 * goes with a requested animation. The wing lists come from content, like the inherited ones.
 */
#include "creatures/adult/kinds/pegasi_anim_list.h"

void PegasiAnimList::Describe(Type<PegasiAnimList>& type) {
    type.Base<UnicornAnimList>();
    DescribeList(type, "WingDownRefs", &PegasiAnimList::wingDowns, AnimationTrack::Wings);
    DescribeList(type, "WingIdleRefs", &PegasiAnimList::wingIdles, AnimationTrack::Wings);
    DescribeList(type, "WingIdleRunRefs", &PegasiAnimList::wingIdleRuns, AnimationTrack::Wings);
    DescribeList(type, "WingUpRefs", &PegasiAnimList::wingUps, AnimationTrack::Wings);
}

std::shared_ptr<RigAnimationsController> PegasiAnimList::Init() {
    // Must come first, as it sets up the tracks from which the wing track is then taken.
    UnicornAnimList::Init();
    WingTrack = &actions->GetTrackByIndex(AnimationTrack::Wings);
    return actions;
}

// Requests that are not named here, walking and eating among them, get the idle wings.
const WeightedAnimList& PegasiAnimList::WingsFor(Animations anim) const {
    if (anim == Animations::Lay || anim == Animations::Dance) return wingDowns;
    if (anim == Animations::Run || anim == Animations::TreadmillRun) return wingIdleRuns;
    return anim == Animations::Pickup ? wingUps : wingIdles;
}

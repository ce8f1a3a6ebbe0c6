#pragma once

#include "creatures/adult/animal_state.h"
#include "creatures/animation/animation_list_base.h"

/// The animations of an adult, and which of them answer each request.
class UnicornAnimList : public AnimationListBase {
public:
    static void Describe(Type<UnicornAnimList>& type);

    std::shared_ptr<RigAnimationsController> Init() override;
    /// What the request is picked from. One that these creatures have no move for gets the idles.
    const WeightedAnimList& ListFor(Animations anim) const;

private:
    WeightedAnimList bodyWalks;
    WeightedAnimList bodySquats;
    WeightedAnimList bodyPickups;
    WeightedAnimList bodyInTheAirs;
    WeightedAnimList bodyFawns;
    WeightedAnimList bodyLays;
    WeightedAnimList bodyIdles;
    WeightedAnimList bodyDances;
    WeightedAnimList bodyDizzies;
    WeightedAnimList bodyHeadShakes;
    WeightedAnimList bodyHeadNods;
    WeightedAnimList bodyLookArounds;
    WeightedAnimList bodyRuns;
    WeightedAnimList bodyTreadmillRuns;
    WeightedAnimList bodyEats;
    WeightedAnimList faceTalks;
    WeightedAnimList faceHappies;
    WeightedAnimList faceSurprises;
    WeightedAnimList faceSads;
    WeightedAnimList faceEyesCloses;
    WeightedAnimList faceTongueOuts;
    WeightedAnimList facePantings;
    WeightedAnimList faceEmpties;

    // Chains of the lists above.
    WeightedAnimList responses;
    WeightedAnimList gestures;
    WeightedAnimList talkingFaces;
    WeightedAnimList tappedFaces;
    WeightedAnimList bumpedFaces;
};

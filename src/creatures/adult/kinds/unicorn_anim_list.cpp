/*
 * Holds weighted lists of animations and maps each request to one of them, so that one request can
 * play in several ways. Describe binds the basic lists to content. Init creates the tracks and
 * builds the combined lists out of the basic ones, so it has to run after the content is loaded
 * and before ListFor is asked for a combined list. ListFor only selects a list; drawing an
 * animation from it is left to the caller.
 */
#include "creatures/adult/kinds/unicorn_anim_list.h"

namespace {

// Folds the lists from first to last, handing the chain so far to each next one. For A, B and C
// the result is C.Chain(B.Chain(A.Chain(empty))), so the order of the arguments matters, and no
// lists at all give an empty chain.
WeightedAnimList InOrder(std::initializer_list<WeightedAnimList> lists) {
    WeightedAnimList chain;
    for (const WeightedAnimList& list : lists) chain = list.Chain(chain);
    return chain;
}

}  // namespace

void UnicornAnimList::Describe(Type<UnicornAnimList>& type) {
    using Self = UnicornAnimList;
    DescribeList(type, "BodyWalkRefs", &Self::bodyWalks);
    DescribeList(type, "BodySquatRefs", &Self::bodySquats);
    DescribeList(type, "BodyPickupRefs", &Self::bodyPickups);
    DescribeList(type, "BodyInTheAirRefs", &Self::bodyInTheAirs);
    DescribeList(type, "BodyFawnRefs", &Self::bodyFawns);
    DescribeList(type, "BodyLayRefs", &Self::bodyLays);
    DescribeList(type, "BodyIdleRefs", &Self::bodyIdles);
    DescribeList(type, "BodyDanceRefs", &Self::bodyDances);
    DescribeList(type, "BodyDizzyRefs", &Self::bodyDizzies);
    DescribeList(type, "BodyHeadShakeRefs", &Self::bodyHeadShakes);
    DescribeList(type, "BodyHeadNodRefs", &Self::bodyHeadNods);
    DescribeList(type, "BodyLookAroundRefs", &Self::bodyLookArounds);
    DescribeList(type, "BodyRunRefs", &Self::bodyRuns);
    DescribeList(type, "BodyTreadmillRunRefs", &Self::bodyTreadmillRuns);
    // Despite its name this list goes on the eating track, not with the other body lists; the face
    // lists below name their track as well.
    DescribeList(type, "BodyEatRefs", &Self::bodyEats, AnimationTrack::Eat);
    DescribeList(type, "FaceTalkRefs", &Self::faceTalks, AnimationTrack::Face);
    DescribeList(type, "FaceHappyRefs", &Self::faceHappies, AnimationTrack::Face);
    DescribeList(type, "FaceSurpriseRefs", &Self::faceSurprises, AnimationTrack::Face);
    DescribeList(type, "FaceSadRefs", &Self::faceSads, AnimationTrack::Face);
    DescribeList(type, "FaceEyesCloseRefs", &Self::faceEyesCloses, AnimationTrack::Face);
    DescribeList(type, "FaceTongueOutRefs", &Self::faceTongueOuts, AnimationTrack::Face);
    DescribeList(type, "FacePantingRefs", &Self::facePantings, AnimationTrack::Face);
    DescribeList(type, "FaceEmptyRefs", &Self::faceEmpties, AnimationTrack::Face);
}

std::shared_ptr<RigAnimationsController> UnicornAnimList::Init() {
    CreateCreatureTracks();
    // Combined lists are not bound to content: they are made here from the basic lists as they
    // stand now. A basic list may serve several of them, as the idles do in both responses and
    // gestures.
    responses = InOrder({bodyHeadShakes, bodyHeadNods, bodyIdles});
    gestures = InOrder({bodyFawns, bodyIdles, bodyHeadShakes, bodyHeadNods});
    talkingFaces = InOrder({faceSurprises, faceSads, faceHappies});
    tappedFaces = InOrder({faceSurprises, faceHappies});
    bumpedFaces = InOrder({faceTongueOuts, faceEyesCloses, faceSurprises, faceHappies});
    return actions;
}

// Returns a reference to a member, so nothing is copied and the result lives as long as this
// object. Both walk requests share one list, and Neutral is served by the empty face.
const WeightedAnimList& UnicornAnimList::ListFor(Animations anim) const {
    switch (anim) {
        case Animations::Walk:
        case Animations::WalkDirectionalRandom: return bodyWalks;
        case Animations::Run: return bodyRuns;
        case Animations::TreadmillRun: return bodyTreadmillRuns;
        case Animations::WalkDizzyDirectional: return bodyDizzies;
        case Animations::Squat: return bodySquats;
        case Animations::InTheAir: return bodyInTheAirs;
        case Animations::Pickup: return bodyPickups;
        case Animations::Lay: return bodyLays;
        case Animations::Dance: return bodyDances;
        case Animations::Eat: return bodyEats;
        case Animations::DirectionResponse: return responses;
        case Animations::DirectionAnim: return gestures;
        case Animations::Neutral: return faceEmpties;
        case Animations::Talk: return faceTalks;
        case Animations::EyesClose: return faceEyesCloses;
        case Animations::Surprise: return faceSurprises;
        case Animations::TongueOut: return faceTongueOuts;
        case Animations::TongueEyes: return facePantings;
        case Animations::ComunicationEmotions: return talkingFaces;
        case Animations::ClickEmotions: return tappedFaces;
        case Animations::CollisionEmotions: return bumpedFaces;
        // A request without a case of its own falls back to the idles, so the caller gets a list
        // for every value. A newly added animation will idle until it is given a case here.
        default: return bodyIdles;
    }
}

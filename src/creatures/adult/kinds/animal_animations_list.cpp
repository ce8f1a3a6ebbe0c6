/*
 * Binds named content fields to animation handles and gathers some of the handles into pools for
 * random choice. Describe ties each field to a handle and to the track that it plays on. Init then
 * creates the tracks, copies handles into the pools and returns the controller. The content must
 * therefore be loaded before Init runs, or the pools would hold blank handles.
 */
#include "creatures/adult/kinds/animal_animations_list.h"

#include "engine/core/rng.h"

void AnimalAnimationsList::Describe(Type<AnimalAnimationsList>& type) {
    using Self = AnimalAnimationsList;
    // Registers a group of fields that share one track. Reading a field gives back only the
    // animation reference; writing it rebuilds the whole handle, so the track number is always set
    // along with the reference and content never has to name it.
    const auto describe = [&](AnimationTrack track,
                              std::initializer_list<std::pair<const char*, RigAni Self::*>> handles) {
        for (const auto& [field, handle] : handles) {
            // The member pointer and the track are captured by value, so neither accessor depends
            // on the loop's variables, which are gone once Describe returns.
            type.Property(
                field, [member = handle](const Self& self) { return (self.*member).referenceAnimation; },
                [member = handle, track](Self& self, RigAnimationRef name) {
                    self.*member = {std::move(name), static_cast<int>(track)};
                });
        }
    };
    describe(AnimationTrack::Body, {{"FawnDirectionalRef", &Self::FawnDirectional},
                                    {"HeadShakeRef", &Self::HeadShake},
                                    {"HeadShakeDirectionalRef", &Self::HeadShakeDirectional},
                                    {"IdleRef", &Self::Idle},
                                    {"IdleDirectionalRef", &Self::IdleDirectional},
                                    {"InTheAirRef", &Self::InTheAir},
                                    {"LayRef", &Self::Lay},
                                    {"LookAroundRef", &Self::LookAround},
                                    {"NodRef", &Self::Nod},
                                    {"NodDirectionalRef", &Self::NodDirectional},
                                    {"SquatRef", &Self::Squat},
                                    {"WalkRef", &Self::Walk},
                                    {"walkDirectionalRef", &Self::walkDirectional},
                                    {"WaveRef", &Self::Wave},
                                    {"WaveDirectionalRef", &Self::WaveDirectional},
                                    {"GalopRunRef", &Self::GalopRun},
                                    {"AirplaneRef", &Self::Airplane},
                                    {"SlideRef", &Self::Slide},
                                    {"SwingDirectionalRef", &Self::SwingDirectional},
                                    {"TunnelWalkRef", &Self::TunnelWalk},
                                    {"TunnelJumpRef", &Self::TunnelJump},
                                    {"WalkDizzyDirectionalRef", &Self::WalkDizzyDirectional},
                                    {"SingRef", &Self::Sing}});
    describe(AnimationTrack::Face, {{"ChewRef", &Self::Chew},
                                    {"EyesCloseRef", &Self::EyesClose},
                                    {"HappyRef", &Self::Happy},
                                    {"InLoveRef", &Self::InLove},
                                    {"NeutralRef", &Self::Neutral},
                                    {"SadRef", &Self::Sad},
                                    {"SurpriseRef", &Self::Surprise},
                                    {"TalkRef", &Self::Talk},
                                    {"ToungeOutRef", &Self::TongueOut},
                                    {"TongueEyesRef", &Self::TongueEyes}});
    // Meals have a track of their own, apart from the body and face handles above.
    describe(AnimationTrack::Eat, {{"EatRef", &Self::Eat},
                                   {"EatEndRef", &Self::EatEnd},
                                   {"EatStartRef", &Self::EatStart},
                                   {"EatStartSideRef", &Self::EatStartSide}});
}

// The pools are assigned, not appended to, so a repeated call leaves no duplicates in them. They
// hold copies: a handle that is changed afterwards does not change in its pool until Init runs
// again.
std::shared_ptr<RigAnimationsController> AnimalAnimationsList::Init() {
    CreateCreatureTracks();
    actionClickEmotions = {InLove, Happy, Surprise};
    actionOnCollisionEmotions = {Happy, Surprise, EyesClose, TongueEyes};
    actionCommunicationEmotions = {InLove, Talk, Surprise, Neutral, Happy, Sad, TongueOut, TongueEyes};
    // With a single entry, a random pick from this pool gives the same walk each time.
    walkDirectionalRandom = {walkDirectional};
    directionAnim = {NodDirectional, FawnDirectional, IdleDirectional, WaveDirectional, HeadShakeDirectional};
    directionResponse = {NodDirectional, IdleDirectional, HeadShakeDirectional};
    return actions;
}

// The result is a reference, so the list has to outlive its use; do not pass a temporary one.
const RigAni& AnimalAnimationsList::GetRandom(const std::vector<RigAni>& list) {
    return rng::Pick(list);
}

/*
 * Checks that the animation lists turn the fields of their JSON into handles that play the right
 * animation on the right track. Each test builds a list through ListWith, which also keeps the
 * list's controller and rig in the fixture. Played then plays a handle and reports what the rig
 * shows, as in "spin on 0". The last test looks at how a creature's handles are grouped and drawn
 * at random.
 */
#include "creatures/adult/kinds/animal_animations_list.h"
#include "creatures/baby/egg_animation_list.h"
#include "creatures/baby/newborn_animation_list.h"
#include "creatures/toys/playground/animation_list_skate.h"
#include "engine/core/rng.h"
#include "engine/rig/rig.h"
#include "register_game.h"
#include "support/engine_test.h"

namespace {

/// A list on the test puppet's rig, whose animations are "slide", "left", "right", "raise", "spin" and "blink".
class AnimationLists : public EngineTest {
protected:
    // The components must be registered and the package chosen before ListWith, which names both
    // component types and the rig's data as text.
    AnimationLists() {
        RegisterGame();
        UsePackage("test-package");
    }

    // Makes a node with a rig and one list, and initialises the list. Controller and rig are
    // replaced on each call, so Played works for the handles of the latest list; those of an
    // earlier one must be checked before the next call.
    template <class List>
    List& ListWith(std::string_view type, std::string_view fields) {
        // Doubled braces are literal ones to fmt. The type becomes the component's key, and the
        // fields are pasted between its braces, so they must be the inside of a JSON object.
        Node& node = Make(fmt::format(R"({{"components": {{"Rig": {{"data": "test/puppet"}}, "RigRenderer": {{}},
                                                           "{}": {{{}}}}}}})",
                                      type, fields));
        List& list = node.Require<List>();
        controller = list.Init();
        rig = node.Get<Rig>();
        return list;
    }

    /// What the rig shows on the handle's track once the list's controller plays it.
    std::string Played(const RigAni& handle) {
        controller->PlayAnimation(handle, true);
        // Reads the track that the handle itself names, so the text shows both the animation and
        // the track chosen by the list.
        return fmt::format("{} on {}", rig->Current(handle.index)->Name(), handle.index);
    }

    std::shared_ptr<RigAnimationsController> controller;
    Ref<Rig> rig;
};

TEST_F(AnimationLists, AnEggsAndANewbornsListsPlayWhatTheirFieldsNameOnTheBodyTrack) {
    auto& egg = ListWith<EggAnimationList>("EggAnimationList",
                                           R"("EggIdleRefs": [{"asset": "slide"}, {"asset": "spin", "weight": 4}],
                               "EggHatchRefs": [{"asset": "raise"}])");
    // Guards the access to Anim(1) below.
    ASSERT_EQ(egg.eggIdles.Count(), 2);
    // Anim goes by position, so the weight of 4 has no part in this.
    EXPECT_EQ(Played(egg.eggIdles.Anim(1)), "spin on 0");
    EXPECT_EQ(Played(egg.eggHatches.Anim(0)), "raise on 0");

    auto& newborn = ListWith<NewbornAnimationList>("NewbornAnimationList",
                                                   R"("AwakeRefs": [{"asset": "slide"}], "EatRefs": [{"asset": "left"}],
                                   "EatEndRefs": [{"asset": "right"}], "SleepRefs": [{"asset": "raise"}],
                                   "SleepEndRefs": [{"asset": "spin"}])");
    // A different animation for each list, so that two mixed-up fields would show.
    const std::vector<std::pair<const WeightedAnimList*, std::string>> lists = {{&newborn.awakes, "slide on 0"},
                                                                                {&newborn.eats, "left on 0"},
                                                                                {&newborn.eatEnds, "right on 0"},
                                                                                {&newborn.sleeps, "raise on 0"},
                                                                                {&newborn.sleepEnds, "spin on 0"}};
    for (const auto& [list, played] : lists) {
        ASSERT_EQ(list->Count(), 1);
        EXPECT_EQ(Played(list->Anim(0)), played);
    }
    // The newborn's animations play on track 0, yet its list keeps no pointer to that track,
    // unlike the skateboard's.
    EXPECT_EQ(newborn.TrackMovement, nullptr);
}

TEST_F(AnimationLists, ASkateboardsThreeRidesShareTheBodyTrack) {
    auto& skate = ListWith<AnimationListSkate>("AnimationListSkate",
                                               R"("IdleRef": "slide", "RideLeftRef": "left", "RideRightRef": "right")");
    EXPECT_EQ(Played(skate.Idle), "slide on 0");
    EXPECT_EQ(Played(skate.RideLeft), "left on 0");
    EXPECT_EQ(Played(skate.RideRight), "right on 0");
    ASSERT_NE(skate.TrackMovement, nullptr);
    // Compares addresses: the list points at the controller's own track, not at a copy.
    EXPECT_EQ(skate.TrackMovement, &controller->GetTrackByIndex(0));
}

TEST_F(AnimationLists, ACreatureWithOneAnimationForEachPurposePlaysBodyFaceAndMealApart) {
    // The data spells the field ToungeOutRef, while the member is TongueOut.
    auto& animal = ListWith<AnimalAnimationsList>("AnimalAnimationsList",
                                                  R"("WalkRef": "slide", "ToungeOutRef": "blink", "HappyRef": "spin",
                                   "EatStartSideRef": "raise", "NodDirectionalRef": "left")");
    EXPECT_EQ(Played(animal.Walk), "slide on 0");
    EXPECT_EQ(Played(animal.TongueOut), "blink on 1");
    EXPECT_EQ(Played(animal.Happy), "spin on 1");
    EXPECT_EQ(Played(animal.EatStartSide), "raise on 2");
    EXPECT_EQ(Played(animal.NodDirectional), "left on 0");
    // Walk is played again after the other tracks were used, and track 1 must still hold spin,
    // which replaced blink there.
    EXPECT_EQ(Played(animal.Walk), "slide on 0") << "the face and the meal leave the body alone";
    EXPECT_EQ(rig->Current(1)->Name(), "spin");
    for (RigTrack* track : {animal.TrackMovement, animal.TrackEmotion, animal.TrackEat}) ASSERT_NE(track, nullptr);
    EXPECT_EQ(animal.TrackEat, &controller->GetTrackByIndex(2));
}

TEST_F(AnimationLists, ACreaturesReactionsAreDrawnEvenlyFromTheirOwnHandles) {
    auto& animal = ListWith<AnimalAnimationsList>("AnimalAnimationsList",
                                                  R"("InLoveRef": "slide", "HappyRef": "spin", "SurpriseRef": "blink",
                                   "NodDirectionalRef": "left", "IdleDirectionalRef": "right",
                                   "HeadShakeDirectionalRef": "raise")");
    const auto names = [](const std::vector<RigAni>& list) {
        std::vector<std::string> names;
        for (const RigAni& handle : list) names.push_back(handle.referenceAnimation.name);
        return names;
    };
    EXPECT_THAT(names(animal.actionClickEmotions), testing::ElementsAre("slide", "spin", "blink"));
    EXPECT_THAT(names(animal.directionResponse), testing::ElementsAre("left", "right", "raise"));
    // Six fields are filled in here, yet this list has eight entries.
    EXPECT_EQ(animal.actionCommunicationEmotions.size(), 8u);
    EXPECT_EQ(animal.directionAnim.size(), 5u);

    std::map<std::string, int> picks;
    // A fixed seed makes the picks the same on each run. With 3000 picks among three handles, 1000
    // each are expected with a standard deviation of about 26, so a margin of 90 allows about
    // three and a half of them.
    rng::Seed(3);
    for (int pick = 0; pick < 3000; ++pick) {
        ++picks[AnimalAnimationsList::GetRandom(animal.actionClickEmotions).referenceAnimation.name];
    }
    // A handle that was never picked would be missing from the map, and the loop below would not
    // notice it.
    ASSERT_EQ(picks.size(), 3u);
    for (const auto& [name, count] : picks) EXPECT_NEAR(count, 1000, 90) << name;
}

}  // namespace

/*
 * Checks how animations are picked by weight and how a rig's controller plays them. Shares
 * measures the odds of a WeightedAnimList by drawing from it many times, and About compares them
 * within a small margin. The later tests run a controller on the puppet's rig and look at speed,
 * facing and queues on its tracks.
 */
#include "creatures/animation/play_animations.h"
#include "creatures/animation/weighted_anim_list.h"
#include "engine/core/rng.h"
#include "engine/rig/puppet.h"

namespace {

/// The share of many picks that each entry gets. The entries are named "0", "1" and so on.
std::vector<double> Shares(const std::vector<std::pair<int, bool>>& entries, bool isInToy) {
    constexpr int PICKS = 20000;
    WeightedAnimList list;
    // Count is read before the entry is added, so the name is the entry's own index, which the
    // loop below turns back into a number.
    for (const auto& [weight, playInToy] : entries) list.Add({{std::to_string(list.Count())}}, weight, playInToy);
    std::vector<double> shares(entries.size());
    rng::Seed(1);
    for (int pick = 0; pick < PICKS; ++pick) {
        shares[std::stoi(list.RandomAnim(isInToy).referenceAnimation.name)] += 1.0 / PICKS;
    }
    return shares;
}

auto About(const std::vector<double>& shares) {
    // With 20000 picks a share strays by at most about 0.0035 in standard deviation, so this
    // margin is over four of them.
    return testing::Pointwise(testing::DoubleNear(0.015), shares);
}

}  // namespace

TEST(WeightedAnimations, TheFirstEntryHasOneChanceMoreThanItsWeight) {
    // The first entry counts as 3 + 1 and the second as 1, which gives 4/5 and 1/5.
    EXPECT_THAT(Shares({{3, true}, {1, true}}, false), About({0.8, 0.2}));
    // Even with weight 0 the first entry keeps its one chance, 1 in 6, while the second gets none.
    EXPECT_THAT(Shares({{0, true}, {0, true}, {5, true}}, false), About({1 / 6.0, 0, 5 / 6.0}));
}

TEST(WeightedAnimations, InAToyWeightsPlayNoPartAndTheEndsHaveHalfTheChance) {
    // The second entry may not play in a toy. The other three share the odds as if a real number
    // from 0 to 2 were rounded: a quarter, a half, a quarter.
    EXPECT_THAT(Shares({{9, true}, {9, false}, {1, true}, {1, true}}, true), About({0.25, 0, 0.5, 0.25}));
    EXPECT_THAT(Shares({{9, false}, {1, true}}, true), About({0, 1}));
}

TEST(WeightedAnimations, AChainBeginsWithTheOtherList) {
    const WeightedAnimList chain = WeightedAnimList({{{"x"}}}, 0).Chain(WeightedAnimList({{{"y"}}}, 0));
    ASSERT_EQ(chain.Count(), 2);
    EXPECT_EQ(chain.Anim(0).referenceAnimation.name, "y");
}

using RigController = Puppet;

TEST_F(RigController, KeepsFacingAndEachTracksSpeed) {
    RigAnimationsController controller(*rig);
    const RigAni slide = controller.AddRef("slide", 0);
    const auto first = controller.PlayAnimation(slide, true, Direction::Right);
    controller.GetTrackByIndex(0).setTimeScale(2);
    EXPECT_EQ(first->timeScale, 2);
    EXPECT_EQ(controller.PlayAnimation(slide, true)->timeScale, 2);
    // A queued entry starts at normal speed, although one played directly took over the track's 2.
    EXPECT_EQ(controller.AddToPlaySequence(slide, true)->timeScale, 1);
    EXPECT_EQ(controller.PlayAnimation(controller.AddRef(RigAnimationRef{"raise"}), true)->timeScale, 1);
    // The later plays gave no direction, so the first one's still holds.
    EXPECT_TRUE(rig->flipped);
    controller.Turn(Direction::Left);
    EXPECT_FALSE(rig->flipped);
}

TEST_F(RigController, ResettingATrackDropsItsQueueAndLeavesTheOthers) {
    RigAnimationsController controller(*rig);
    const RigAni raise = controller.AddRef("raise", 3);
    controller.PlayAnimation(controller.AddRef("slide", 0), true);
    controller.PlayAnimation(raise, false);
    controller.AddToPlaySequence(controller.AddRef("spin", 3), true);
    controller.RemoveAnimation(raise);
    // Long enough for the queued spin to show up, had it survived the reset.
    RunSeconds(2);
    EXPECT_TRUE(rig->Current(3)->IsEmpty());
    EXPECT_EQ(rig->Current(0)->Name(), "slide");
}

// Both left and slide go to track 0, where the later one replaces the earlier. The Face track is
// number 1.
TEST_F(RigController, OfFixedAnimationsOnOneTrackTheLastPlays) {
    RegisterComponents<PlayAnimations>();
    Make(R"({"components": {"PlayAnimations": {"skeleton": "..", "playableAnims": [
        {"asset": "left"}, {"asset": "blink", "track": "Face"}, {"asset": "slide", "loop": true, "dir": "Right"}]}}})",
         &rig->Owner());
    RunFrames(2);
    EXPECT_EQ(rig->Current(0)->Name(), "slide");
    EXPECT_EQ(rig->Current(1)->Name(), "blink");
    EXPECT_TRUE(rig->flipped);
}

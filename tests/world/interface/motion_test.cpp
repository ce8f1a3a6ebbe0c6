/*
 * Drives the small motion and widget components with a simulated clock and simulated presses. A
 * test builds a node from JSON, lets some time pass, and reads the transform, colour or state that
 * the component has left behind. Several tests switch a node off and on, because these components
 * have to reset or start over when shown again. Motion and Widgets are the same fixture under two
 * suite names.
 */
#include <set>

#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "world/interface/game_interface.h"
#include "world/motion/lerp_color.h"
#include "world/motion/lerp_position.h"
#include "world/motion/lerp_scale.h"
#include "world/popups/popup_base.h"
#include "world/widgets/banner_logic.h"

namespace {

using Motion = GameInterface;
using Widgets = GameInterface;

// The middle of the screen in pixels, where the camera sees the world's origin. The widget tests
// press here to hit what lies at the centre of the canvas.
constexpr Vec2 MIDDLE{640, 360};

TEST_F(Motion, APulseGoesThereAndBackAsOftenAsAsked) {
    // A lerpCount of 0 means that the scale pulses without end, while the colour, left at its
    // defaults, makes one trip and returns.
    Node& node = Make(R"({"components": {"UiImage": {}, "LerpColor": {"image": "."},
                                         "LerpScale": {"scaleIncrease": 0.5, "lerpCount": 0}}})");
    node.Require<LerpColor>().StartLerp();
    node.Require<LerpScale>().StartLerp();
    RunSeconds(0.2);
    EXPECT_NEAR(node.Require<UiImage>().color.g, 0, 0.1);
    EXPECT_NEAR(node.LocalScale().x, 1.5, 0.05);

    // At 0.62 seconds the colour is back at white and stays there, but the scale is at a peak
    // again. Switching the node off in mid-pulse must restore the scale of 1.
    RunSeconds(0.42);
    EXPECT_EQ(node.Require<UiImage>().color, Color::White());
    EXPECT_NEAR(node.LocalScale().x, 1.5, 0.05);
    node.SetActive(false);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
}

TEST_F(Motion, DelayedPulsesBeginWhenTheirDelayIsOver) {
    Node& node =
        Make(R"({"components": {"UiRect": {}, "LerpScale": {}, "LerpPosition": {"obj": ".", "bounds": "."}}})");
    node.Require<LerpScale>().StartLerp(1);
    node.Require<LerpPosition>().StartWithDelay(1, LerpPositionState::Random);
    RunSeconds(0.9);
    // A delayed scale pulse keeps its node at 0 while it waits, so nothing shows early. The
    // position is not touched until the delay is over.
    EXPECT_EQ(node.LocalScale(), Vec3(0));
    EXPECT_EQ(node.LocalPosition(), Vec3(0));
    RunSeconds(0.3);
    EXPECT_GT(node.LocalScale().x, 0.9);
    EXPECT_NE(node.LocalPosition(), Vec3(0));
}

TEST_F(Motion, ANodeSpringsUpAlongTheSharedCurveEachTimeItIsShown) {
    Node& node =
        Make(R"({"components": {"LerpScale": {"lerpState": "ScaleToCurve", "animationCurvePrefab": "ui/curves"}}})");
    for (int time = 0; time < 2; ++time) {
        // Read before any frame has run, both after making the node and after switching it on
        // again: a start at full size would flash for a frame.
        EXPECT_EQ(node.LocalScale(), Vec3(0));
        RunSeconds(0.2);
        // The curve overshoots, so the node is larger than its final size for a while before it
        // settles at 1.
        EXPECT_GT(node.LocalScale().x, 1.1);
        RunSeconds(0.6);
        EXPECT_NEAR(node.LocalScale().x, 1, 0.01);
        node.SetActive(false);
        node.SetActive(true);
    }
}

TEST_F(Motion, TheShakeMovesOnFromItemToItem) {
    Node& row = Make(R"({"components": {"RandomItemShake": {"objList": ["A", "B"], "minTime": 0.1, "maxTime": 0.2}},
                         "children": [{"name": "A"}, {"name": "B"}]})");
    std::set<std::string> shaken;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        const bool first = row.Child(0).LocalPosition().x != 0;
        // Exactly one item is off its place in every frame. This also requires that the item whose
        // turn has ended is put back at 0 in the same frame in which the next one moves.
        ASSERT_NE(first, row.Child(1).LocalPosition().x != 0);
        shaken.insert(first ? "A" : "B");
    }
    EXPECT_EQ(shaken.size(), 2u);
}

TEST_F(Motion, AFollowerArrivesOnItsTargetsScreenPoint) {
    Node& pair = Make(R"({"children": [{"name": "Goal"},
        {"components": {"GoToTarget": {"target": "../Goal", "targetToScreenSpace": true}}}]})");
    RunSeconds(3);
    // Compared exactly: the follower must land on the point and not merely come closer to it.
    EXPECT_EQ(pair.Child(1).Position(), Vec3(MIDDLE, 0));
}

TEST_F(Motion, AShipInViewTurnsAtItsBoundsButKeepsItsPace) {
    Node& ship = Make(R"({"components": {"SpriteRenderer": {"sprite": "ui/symbols/star"},
        "ShipMover": {"minX": -1, "maxX": 1, "currentSpeed": 0.1, "speeds": [5]}}})");
    // At 0.1 a frame the ship covers 1.6 in 16 frames: out to the bound at 1, then back to 0.4.
    // After 20 more it has turned at -1 and is at -0.4, heading right. Taking up the speed of 5
    // from its list would put it elsewhere.
    RunFrames(16);
    EXPECT_NEAR(ship.Position().x, 0.5, 0.21);
    RunFrames(20);
    EXPECT_NEAR(ship.Position().x, -0.5, 0.41);
    EXPECT_LT(ship.LocalScale().x, 0) << "it faces right again";
}

TEST_F(Widgets, APanelThatStartsSwitchedOffStaysOpenAtItsFirstShowing) {
    // The panel has not run its own start-up before Show switches it on, so that start-up must not
    // hide it again.
    auto& panel = Make(R"({"active": false, "components": {"PopupBase": {}}})").Require<PopupBase>();
    panel.Show();
    RunSeconds(1);
    EXPECT_EQ(panel.state, PopupState::Active);
    panel.Hide();
    RunFrames();
    EXPECT_FALSE(panel.Owner().IsActive());
}

TEST_F(Widgets, AnAnimatedToggleSwellsWhileHeldAndFlipsOnce) {
    Node& toggle = Make(R"({"components": {"UiRect": {}, "Toggle": {},
                                           "UIAnimatedButton": {"curvesPrefab": "ui/curves", "amplitude": 0.2}},
                            "children": [{"components": {"UiImage": {}, "UIAnimatedButtonEventTrigger": {}}}]})",
                        canvas.Get());
    RunFrames();
    Send(InputEvent::Press(MIDDLE));
    RunSeconds(0.7);
    // The press lands on the child, whose trigger passes it to the button above; an amplitude of
    // 0.2 swells that to 1.2.
    EXPECT_NEAR(toggle.LocalScale().x, 1.2, 0.01);
    Send(InputEvent::Release(MIDDLE));
    RunSeconds(0.7);
    EXPECT_NEAR(toggle.LocalScale().x, 1, 0.01);
    // A second flip, such as one on the press and another on the release, would leave the toggle
    // as it began.
    EXPECT_FALSE(toggle.Require<Toggle>().IsOn());
}

TEST_F(Widgets, AHeldArrowScrollsToTheEndAndNoFarther) {
    Node& list = Make(R"({"components": {"UiRect": {}, "ScrollView": {"content": "Content"}}, "children": [
        {"name": "Content", "components": {"UiRect": {"size": [500, 100]}}},
        {"components": {"UiImage": {}, "ArrowScroll": {"scrollRect": "..", "scrollSpeed": [2, 0]}}}]})",
                      canvas.Get());
    RunFrames();
    Send(InputEvent::Press(MIDDLE));
    RunSeconds(1);
    // 1 is the far end of the scroll range, and holding the arrow on must not push past it. The
    // arrow is still held here, which is why it is at 0.75 of its size.
    EXPECT_NEAR(list.Require<ScrollView>().NormalizedPosition().x, 1, 0.001);
    EXPECT_EQ(list.Child(1).LocalScale().x, 0.75f);
}

TEST_F(Widgets, HeightsAreKeptFromShowBannerUntilItsReset) {
    Node& kept = Make(R"({"components": {"UiRect": {"at": [0, 40]}, "BannerLogic": {"moveObjs": ["."]}}})");
    // Moves the rectangle and returns where it is a frame later, once the banner logic has had its
    // say.
    const auto settled = [&](Vec2 movedTo) {
        kept.Require<UiRect>().SetAnchoredPosition(movedTo);
        RunFrames();
        return kept.Require<UiRect>().AnchoredPosition();
    };
    RunFrames();
    BannerLogic::ShowBanner(Common::AdsPosition::Top, false);
    // Only the height is put back to the 40 it had before; the new x of 5 stays.
    EXPECT_EQ(settled({5, 90}), Vec2(5, 40));
    BannerLogic::ShowBanner(Common::AdsPosition::Top, true);
    EXPECT_EQ(settled({5, 90}), Vec2(5, 90));
}

}  // namespace

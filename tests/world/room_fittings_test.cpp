/*
 * Checks separate pieces of a room: the jump curve, the wall colliders, the screen margins, the
 * trophy in a popup and the free reward video. Components are made from JSON, and their effect is
 * read from the nodes beside or below them. The saved level, the screen size and the video events
 * are reached through static calls, so the order of steps within a test matters.
 */
#include "engine/physics/3d/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "register_game.h"
#include "shell/native/qv_utils.h"
#include "support/engine_test.h"
#include "world/camera/canvas_helper.h"
#include "world/save/marrowfen.h"
#include "world/world.h"

class RoomFittings : public EngineTest {
protected:
    RoomFittings() {
        RegisterGame();
        UsePackage("package");
    }
};

TEST_F(RoomFittings, AJumpPeaksAboveTheStraightLineAndOnlyItsArcRunsOnPastTheEnd) {
    // Halfway, the straight line is at (2, 1, 1) and the arc adds its full height of 1. At 1.5 the
    // line is held at its end (4, 2, 2), while an arc of 4 * 1.5 * (1 - 1.5) = -3 takes y down to
    // -1.
    EXPECT_EQ(World::Parabola({0, 0, 0}, {4, 2, 2}, 1, 0.5f), Vec3(2, 2, 1));
    EXPECT_EQ(World::Parabola({0, 0, 0}, {4, 2, 2}, 1, 1.5f), Vec3(4, -1, 2));
}

TEST_F(RoomFittings, TheWallsAreSizedFromTheFloorsMeasures) {
    Node& room = Make(R"({"components": {"Foreground": {"bottomCollider": "Floor", "leftCollider": "Left"}},
                          "children": [{"name": "Floor", "components": {"BoxCollider": {}}},
                                       {"name": "Left", "components": {"BoxCollider": {}}}]})");
    RunFrames();
    EXPECT_NEAR(room.Child(0).Require<BoxCollider>().size.x, 71.76, 0.01);
    EXPECT_NEAR(room.Child(1).Require<BoxCollider>().center.x, -25.88, 0.01);
}

TEST_F(RoomFittings, ALongScreenThatReportsNoNotchGetsMarginsThatFollowItsSize) {
    screen::Resize(2000, 1000);
    Node& canvas = Make(R"({"components": {"Canvas": {}, "CanvasHelper": {"safeAreaTransform": "Panel"}},
                            "children": [{"name": "Panel", "components": {"UiRect": {"anchor": "Stretch"}}}]})");
    int changes = 0;
    // Added before the first frame, so the 0 below shows that the first layout is not announced as
    // a change.
    CanvasHelper::onResolutionChange.Add(canvas, [&] { ++changes; });
    RunFrames(2);
    const auto& panel = canvas.Child(0).Require<UiRect>();
    EXPECT_NEAR(panel.ScreenRect().x, 100, 0.1);
    EXPECT_EQ(changes, 0);

    screen::Resize(2400, 1000);
    RunFrames(2);
    // 2400 - 2200 leaves 200 for both sides together, in line with the 100 on the left before.
    EXPECT_NEAR(panel.ScreenRect().width, 2200, 0.1);
    EXPECT_EQ(changes, 1);
}

TEST_F(RoomFittings, APopupShowsTheNewestTrophyAndTheLastOneOnlyOnce) {
    const auto shownAt = [](int level) -> std::string {
        SavedData::SetInt(keys::TROPHY_LEVEL, level);
        Node& node = Make(R"({"components": {"UiImage": {}, "TrophyForPopUp":
                              {"trophy": ".", "trophies": ["props/trophies/bronze", "props/trophies/silver"]}}})");
        // Read without running a frame, so the choice has to be made while the node is built.
        return node.IsActive() ? node.Require<UiImage>().sprite->Name() : "none";
    };
    EXPECT_EQ(shownAt(0), "none");
    // Levels count from 1 and two trophies are listed, so 3 has no picture, just like 0.
    EXPECT_EQ(shownAt(3), "none");
    EXPECT_EQ(shownAt(1), "props/trophies/bronze");
    EXPECT_EQ(shownAt(2), "props/trophies/silver");
    EXPECT_EQ(shownAt(2), "none");
}

TEST_F(RoomFittings, AVideoThatClosesWithoutItsRewardCountsAsFailed) {
    const auto& service = Node::Create("Service").Add<Marrowfen::Marrowfen>();
    // Nothing has unlocked "coins" yet, so closing the video counts as a failure; the same event
    // after the unlock yields the key itself.
    QVUtils::OnGetFreeRewardVideoClose.Fire("coins", 0);
    EXPECT_EQ(service.currentGetFreeKey, "GetFreeFailed");
    QVUtils::SetGetFreeUnlocked("coins", true);
    QVUtils::OnGetFreeRewardVideoClose.Fire("coins", 0);
    EXPECT_EQ(service.currentGetFreeKey, "coins");
}

/*
 * Checks components that place things by what they see in the scene: parallax layers that trail a
 * target, and a list that takes its height from its entries. The fixture is GameInterface under
 * another name, which gives these tests a suite of their own.
 */
#include "engine/ui/ui_rect.h"
#include "world/interface/game_interface.h"

namespace {

using CameraComponents = GameInterface;

TEST_F(CameraComponents, AFarLayerFollowsAShareOfItsTargetAlongItsOwnAxisOnly) {
    struct Case {
        const char* component;
        Vec3 followed;
    };
    // The target goes from (0, 0) to (2, 3). At a rate of 0.25 the vertical layer gains 0.75 in y
    // and the horizontal one 0.5 in x, each on top of where it stood, and the other axis stays as
    // it was.
    for (const Case& c :
         {Case{"VerticalParallax", {4, 1 + 3 * 0.25f, 5}}, Case{"HorizontalParallax", {4 + 2 * 0.25f, 1, 5}}}) {
        SCOPED_TRACE(c.component);
        Node& pair = Make(fmt::format(R"({{"children": [{{"name": "Camera", "position": [0, 0, -10]}},
            {{"position": [4, 1, 5], "components": {{"{}": {{"target": "../Camera", "rate": 0.25}}}}}}]}})",
                                      c.component));
        Node& target = pair.Child(0);
        Node& layer = pair.Child(1);
        RunFrames();
        EXPECT_EQ(layer.LocalPosition(), Vec3(4, 1, 5));
        target.SetLocalPosition({2, 3, -10});
        RunFrames();
        EXPECT_EQ(layer.LocalPosition(), c.followed);
        pair.Destroy();
    }
}

TEST_F(CameraComponents, AListIsMadeAsHighAsItsEntriesAreSpreadInItsFirstFrameOnly) {
    Node& list = Make(
        R"({"components": {"UiRect": {"size": [300, 10]}, "CanvasContainerResize": {"contentTransform": "Content"}},
        "children": [{"name": "Content", "components": {"UiRect": {}}, "children": [
            {"components": {"UiRect": {"at": [0, 100]}}}, {"components": {"UiRect": {"at": [0, -50]}}},
            {"components": {"UiRect": {"at": [0, 20]}}}]}]})",
        canvas.Get());
    const UiRect& rect = list.Require<UiRect>();
    RunFrames();
    EXPECT_EQ(rect.Width(), 300);
    // The entries lie between -50 and 100, which makes 150. The width is left alone.
    EXPECT_EQ(rect.Height(), 150);
    EXPECT_THAT(Logged(LogLevel::Info), testing::Contains("finalSize 150 yMin -50 yMax 100"));

    // A fresh measurement would now give 450, so an unchanged 150 shows that the height is not
    // taken again.
    UiRect::Of(list.Child(0).Child(0)).SetAnchoredPosition({0, 400});
    RunFrames();
    EXPECT_EQ(rect.Height(), 150);
}

}  // namespace

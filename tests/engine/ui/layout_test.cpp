/*
 * Builds interface trees from JSON and compares the screen rectangles of named nodes with figures
 * worked out by hand. The tests cover anchors, cloning, reparenting, rows, grids, canvases that
 * fit or follow a camera, and a place that changes on narrow screens. Rectangles are in screen
 * pixels from the bottom-left, while the JSON is in canvas units, so the two differ once the
 * screen is resized. After a resize a frame runs, or a layout is asked for, before anything is
 * measured.
 */
#include "engine/ui/ui.h"
#include "support/interface.h"

namespace {

MATCHER_P4(Covers, x, y, width, height, "") {
    *result_listener << fmt::format("{} {} {} {}", arg.x, arg.y, arg.width, arg.height);
    // Compares all four numbers at once as one distance, so the tolerance covers their combined
    // error.
    return glm::distance(Vec4(arg.Min(), arg.Size()), Vec4(x, y, width, height)) < 0.01f;
}

using Layouts = Interface;

TEST_F(Layouts, RectanglesKeepToTheirAnchorsOnEveryScreenAndInClones) {
    Show(R"({"name": "Bar", "components": {"UiRect": {"anchor": "StretchTop", "pivot": [0.5, 1], "size": [0, 100],
                                                     "margin": [10, 0, 30, 0]}},
             "children": [{"name": "Dot", "components": {"UiImage": {"sprite": "test/dot"},
                                                         "UiRect": {"anchor": "Right", "at": [-50, 0]}}}]})");
    // The margins take 10 from the left and 30 from the right of 1280, leaving 1240. The dot's
    // middle is 50 left of the bar's right end at 1250, so its 60 pixels start at 1170.
    EXPECT_THAT(AreaOf("Bar"), Covers(10, 620, 1240, 100));
    EXPECT_THAT(AreaOf("Dot"), Covers(1170, 640, 60, 60));

    Node& copy = Clone(Named("Bar"));
    copy.SetParent(canvas.Get(), false);
    screen::Resize(480, 360);
    RunFrames();
    // Half the height halves the unit, so the canvas is 960 units wide. The bar now ends at 930,
    // the dot's middle is at 880 units or 440 pixels, and its 30 pixels start at 425.
    EXPECT_THAT(AreaOf("Dot"), Covers(425, 320, 30, 30));
    EXPECT_THAT(copy.Find("Dot")->Require<UiRect>().ScreenRect(), Covers(425, 320, 30, 30));
}

TEST_F(Layouts, ReparentingKeepsEitherThePlaceOrTheAnchoredPosition) {
    Show(R"({"name": "Box", "scale": 2, "components": {"UiRect": {"at": [200, 0]}}},
            {"name": "Tag", "components": {"UiRect": {"anchor": "BottomLeft", "at": [20, 20], "size": [10, 10]}}})");
    Named("Tag").SetParent(&Named("Box"), false);
    // The box is doubled in scale and spans 740 to 940 across. The tag's offset of 20 counts as 40
    // there, so its middle is at 780 and its doubled width starts at 770.
    EXPECT_THAT(AreaOf("Tag"), Covers(770, 290, 20, 20));
    // Without the false argument the tag keeps its place and size on the screen, so its anchored
    // position has to change instead.
    Named("Tag").SetParent(canvas.Get());
    RunFrames();
    EXPECT_THAT(AreaOf("Tag"), Covers(770, 290, 20, 20));
}

TEST_F(Layouts, ARowClosesUpAndFitsItsChildrenButLetsThemMoveMeanwhile) {
    Show(R"({"name": "Row", "components": {"RowLayout": {"spacing": 10, "padding": 5, "fit": "Both", "align": "Top"}},
             "children": [{"name": "A", "components": {"UiRect": {}}}, {"name": "B", "components": {"UiRect": {}}},
                          {"name": "C", "components": {"UiRect": {"size": [40, 20], "pivot": [0, 0]}}}]})");
    // Two children of 100 and one of 40, two gaps of 10 and padding of 5 on both sides make 270.
    // The tallest child and the padding make 110.
    EXPECT_THAT(AreaOf("Row"), Covers(505, 305, 270, 110));
    Named("C").Translate({0, 7, 0});
    RunFrames();
    // A frame passes without the row pulling its child back: the 7 units added by hand remain
    // until something causes a new layout.
    EXPECT_THAT(AreaOf("C"), Covers(730, 397, 40, 20));
    Named("B").SetActive(false);
    ui::LayOut(Named("Row"));
    // Without B the row is 160 wide and starts at 560, so C stands at 560 + 5 + 100 + 10 = 675.
    // Its height is back at 390, as the layout has overwritten the manual move.
    EXPECT_THAT(AreaOf("C"), Covers(675, 390, 40, 20));
}

TEST_F(Layouts, AGridFillsRowByRow) {
    ShowGallery();
    // Three columns of 120 with gaps of 14 make 388, and three rows of 90 with the same gaps make
    // 298. KeepAspect is in the second column of the top row and Masked in the first of the bottom
    // row.
    EXPECT_THAT(AreaOf("Pictures"), Covers(862, 292, 388, 298));
    EXPECT_THAT(AreaOf("KeepAspect"), Covers(996, 500, 120, 90));
    EXPECT_THAT(AreaOf("Masked"), Covers(862, 292, 120, 90));
}

TEST_F(Layouts, AFittedCanvasKeepsItsWholeReferenceOnNarrowAndWideScreens) {
    canvas = Make(R"({"components": {"Canvas": {"fit": true}}, "children": [
        {"name": "Bar", "components": {"UiRect": {"anchor": "Top", "pivot": [0.5, 1], "size": [1280, 100]}}}]})");
    struct Screen {
        int width, height;
        float barWidth, barHeight;
    };
    // Portrait and 4:3 keep the reference's width, 21:9 its height.
    for (const Screen& screen :
         {Screen{720, 1280, 720, 56.25f}, Screen{1024, 768, 1024, 80}, Screen{1680, 720, 1280, 100}}) {
        screen::Resize(screen.width, screen.height);
        RunFrames();
        const Rect bar = AreaOf("Bar");
        EXPECT_NEAR(bar.width, screen.barWidth, 0.01f) << screen.width << "x" << screen.height;
        EXPECT_NEAR(bar.height, screen.barHeight, 0.01f) << screen.width << "x" << screen.height;
    }
}

TEST_F(Layouts, ACornerButtonMovesAsideOnANarrowScreenAndBackOnAWideOne) {
    Show(R"({"name": "Spot", "components": {"UiRect": {"anchor": "TopRight", "at": [-300, -60], "size": [100, 100]},
                                           "NarrowPlace": {"narrowerThan": 1150, "at": [-60, -180]}}})");
    EXPECT_THAT(AreaOf("Spot"), Covers(930, 610, 100, 100));
    // 4:3 keeps the height of 720 units, so the canvas is 960 wide.
    screen::Resize(1024, 768);
    RunFrames();
    const float unit = 768.0f / 720;
    // At 960 units the canvas is narrower than 1150, so the second place applies: the middle is at
    // 960 - 60 = 900 and 720 - 180 = 540, and half the size is taken off each.
    EXPECT_THAT(AreaOf("Spot"), Covers(850 * unit, 490 * unit, 100 * unit, 100 * unit));
    screen::Resize(1280, 720);
    RunFrames();
    EXPECT_THAT(AreaOf("Spot"), Covers(930, 610, 100, 100));
}

TEST_F(Layouts, ACameraCanvasFillsTheViewWhereverTheCameraGoes) {
    Node& eye = Make(R"({"position": [3, 2, -10], "components": {"Camera": {"orthographicSize": 4}}})");
    canvas = Make(R"({"components": {"Canvas": {"mode": "Camera"}}, "children": [
        {"name": "Corner", "components": {"UiImage": {"color": "#f00"}, "UiRect": {"anchor": "TopRight", "pivot": [1, 1]}}}]})");
    // The camera moves after the canvas was made, so the rectangle, the drawn pixel and the
    // raycast below must all follow it.
    eye.SetPosition({-40, 0, -10});
    RunFrames();
    EXPECT_THAT(AreaOf("Corner"), Covers(1180, 620, 100, 100));
    EXPECT_EQ(render::Screenshot().At(1200, 700), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(ui::Raycast({1200, 700}), &Named("Corner"));
}

}  // namespace

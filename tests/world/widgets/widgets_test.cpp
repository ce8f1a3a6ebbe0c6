/*
 * Checks small UI and mesh components by building them from JSON and reading the result off their
 * nodes after some frames. Most of them work on other nodes, which their fields name by path: "."
 * is the node itself, a bare name is a child, and a leading slash starts at the root. Input is
 * sent as press and release events, sounds are collected from the audio signal, and mistakes in a
 * scene are read from NodeLoader::Check without building it.
 */
#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node_loader.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "world/interface/game_interface.h"

namespace {

using SmallWidgets = GameInterface;

TEST_F(SmallWidgets, AnImageTwinklesInEachOfItsPartsAfterADelayOfItsOwn) {
    std::string items;
    for (int item = 0; item < 8; ++item) {
        // Doubled braces come out of fmt as single ones, and the comma goes before every item but
        // the first, so the joined text is a valid JSON list.
        items += fmt::format(R"({}{{"name": "{}", "components": {{"UiImage": {{}}, "LerpScale": {{}},
                                "LerpColor": {{"image": "."}}}}}})",
                             item ? ", " : "", item);
    }
    Node& image = Make(fmt::format(R"({{"components": {{"AnimatedImage": {{"objList": [{}], "minDelay": 0.2,
        "maxDelay": 0.8}}}}, "children": [{}]}})",
                                   R"("0", "1", "2", "3", "4", "5", "6", "7")", items),
                       canvas.Get());
    const auto shown = [&] {
        int count = 0;
        // A part counts as shown as soon as its scale leaves zero, not when it has finished
        // growing.
        for (const auto& item : image.Children()) count += item->LocalScale() != Vec3(0);
        return count;
    };
    RunSeconds(0.15);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(image.Child(0).Require<UiImage>().color, Color::White());
    RunSeconds(0.35);
    // This is 0.5 seconds in, the middle of the delay range of 0.2 to 0.8. Some parts have started
    // and others still wait, which one shared delay could not give. At 0.9 the longest delay is
    // over.
    EXPECT_GT(shown(), 0);
    EXPECT_LT(shown(), 8);
    RunSeconds(0.4);
    EXPECT_EQ(shown(), 8);
}

TEST_F(SmallWidgets, AHandBuiltMeshHasTheCornersOfItsSceneAndItsPlaceInTheOrder) {
    Node& node = Make(R"({"components": {"MeshRenderer": {}, "MeshRenderedLayer": {"orderInLayer": 7},
        "CustomMeshFilter": {"meshFilter": ".", "verts": [[-1, 0], [2, 0], [2, 3], [-1, 3]],
                             "uvs": [[0, 0], [1, 0], [1, 1], [0, 1]], "tris": [0, 1, 2, 0, 2, 3]}}})");
    RunFrames();
    const auto& renderer = node.Require<MeshRenderer>();
    EXPECT_EQ(renderer.sortingOrder, 7);
    const Mesh& mesh = *renderer.mesh;
    ASSERT_EQ(mesh.Vertices().size(), 4u);
    EXPECT_EQ(mesh.Vertices()[2].position, Vec2(2, 3));
    EXPECT_EQ(mesh.Vertices()[3].uv, Vec2(0, 1));
    EXPECT_THAT(mesh.Indices(), testing::ElementsAre(0, 1, 2, 0, 2, 3));
    // The corners run from (-1, 0) to (2, 3), and Rect takes a corner and a size, hence 3 by 3.
    EXPECT_EQ(mesh.LocalBounds(), Rect(-1, 0, 3, 3));
}

TEST_F(SmallWidgets, AHandBuiltMeshWhoseCornersDoNotAddUpFailsTheBuild) {
    struct Case {
        const char* fields;
        const char* mistake;
    };
    // The fields left out keep their defaults, which the first case shows to be valid with indices
    // 0 to 3. Three uvs are then too few, 4 and -1 point at no corner, and five indices do not
    // make whole triangles.
    for (const Case& c :
         {Case{R"("tris": [0, 1, 2, 0, 2, 3])", nullptr},
          Case{R"("uvs": [[0, 0], [1, 0], [1, 1]])", "as many uvs as verts"},
          Case{R"("tris": [0, 1, 2, 0, 2, 4])", "corners"}, Case{R"("tris": [0, 1, 2, 0, 2, -1])", "corners"},
          Case{R"("tris": [0, 1, 2, 0, 2])", "three"}}) {
        const Value tree = Value::FromJson(fmt::format(
            R"({{"components": {{"MeshRenderer": {{}}, "CustomMeshFilter": {{"meshFilter": ".", {}}}}}}})", c.fields));
        const auto mistakes = NodeLoader::Check({&tree, 1}, nullptr);
        if (c.mistake) {
            // ElementsAre with one matcher also demands that there is just one mistake, so a bad
            // field must not set off further reports.
            EXPECT_THAT(mistakes, testing::ElementsAre(testing::HasSubstr(c.mistake))) << c.fields;
        } else {
            EXPECT_THAT(mistakes, testing::IsEmpty()) << c.fields;
        }
    }
}

TEST_F(SmallWidgets, AScalerGrowsByTheShareOfTheCanvasThatItsRectangleLeavesFree) {
    // Both anchors are the same point, so the size delta is the rectangle's width itself and not
    // an addition to a stretched one.
    Node& rect =
        Make(R"({"components": {"UiRect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5]}}})", canvas.Get());
    Node& scaled =
        Make(R"({"components": {"ScalerUI": {"canvasTransform": "/Canvas", "rectTransform": "/Canvas/Node"}}})");
    const float width = UiRect::Of(*canvas).Width();
    ASSERT_GT(width, 0);
    // The scale is 1 plus the free share of the width: a rectangle over half the canvas leaves 0.5
    // free and gives 1.5, and one of no width gives 2.
    for (const auto& [share, scale] : {std::pair{1.0f, 1.0f}, {0.5f, 1.5f}, {0.0f, 2.0f}}) {
        rect.Require<UiRect>().SetSizeDelta({width * share, 50});
        RunFrames();
        EXPECT_NEAR(scaled.LocalScale().x, scale, 1e-4) << share;
        EXPECT_EQ(scaled.LocalScale().y, scaled.LocalScale().x);
    }
}

TEST_F(SmallWidgets, AClickOnAnIdleControlSaysNoButAClickOnALiveOneSaysNothing) {
    std::vector<std::string> clips;
    // The owner of the subscription; it lives as long as the test listens.
    Object ears;
    audio::Started().Add(ears, [&](const StartedSound& sound) { clips.push_back(sound.clip); });
    Node& control = Make(R"({"components": {"UiRect": {"size": [200, 200]}, "UiImage": {},
                             "CanvasGroup": {"interactable": false}, "UIClickDisabled": {}}})",
                         canvas.Get());
    RunFrames();
    for (const bool interactable : {false, true}) {
        // Drops what the round before has collected, so that each round is judged by its own
        // click.
        clips.clear();
        control.Require<CanvasGroup>().interactable = interactable;
        Send(InputEvent::Press({640, 360}));
        Send(InputEvent::Release({640, 360}));
        RunFrames();
        EXPECT_EQ(clips, interactable ? std::vector<std::string>{} : std::vector<std::string>{"ui/not_enough"});
    }
}

TEST_F(SmallWidgets, AListIsHeldWhereTheMiddleOfItsScrollBarsHandleStands) {
    Node& list = Make(R"({"components": {"UiRect": {"size": [200, 200]}, "ScrollView": {"content": "Content"},
                          "UIScrollbarFix": {"scrollRect": ".", "scrollbar": "Bar"}},
                          "children": [{"name": "Content", "components": {"UiRect": {"size": [200, 1000]}}},
                                       {"name": "Bar", "components": {"UiRect": {}, "Slider": {"vertical": true,
                                                                      "handleSize": 0.2}}}]})",
                      canvas.Get());
    Slider& bar = list.Child(1).Require<Slider>();
    // The position is the bar's value less half the handle, which is 0.2 long: 0.6 gives 0.5 and
    // 0.1 gives 0. The value 1 therefore stops at 0.9 and does not reach the end of the list.
    for (const auto& [value, position] : {std::pair{0.6f, 0.5f}, {1.0f, 0.9f}, {0.1f, 0.0f}}) {
        bar.SetValue(value);
        RunFrames();
        EXPECT_NEAR(list.Require<ScrollView>().NormalizedPosition().y, position, 1e-4) << value;
        EXPECT_EQ(list.Require<ScrollView>().NormalizedPosition().x, 0);
    }
}

}  // namespace

/*
 * Drives scene helpers through nodes, touches and frames, and checks the plain helpers by direct
 * calls with small pictures and polygons worked out by hand. Touches go in as events and show
 * their effect as time is run, so the order and length of the waits are part of what is checked.
 * The last test reads pixels off the screen to see a skin change in a playing figure.
 */
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/render.h"
#include "engine/render/texture.h"
#include "engine/rig/rig_graphic.h"
#include "foundation/extensions/extensions.h"
#include "foundation/input/event_trigger_listener.h"
#include "foundation/input/runtime_debug.h"
#include "foundation/scene/engine_helper.h"
#include "foundation/singletons/scene_singleton.h"
#include "support/engine_test.h"

using testing::ElementsAre;
namespace EngineHelper = YUVEX::EngineHelper;

namespace garden {

struct Gardener : SceneSingleton<Gardener> {
    void Init() override { ++starts; }
    // A duplicate's start counts too, although that duplicate is destroyed, hence the 2 expected
    // below.
    static inline int starts = 0;
};

}  // namespace garden

namespace {

using garden::Gardener;

class SceneHelpers : public EngineTest {
protected:
    static void Touch(Vec2 down, Vec2 up) {
        input::Push(InputEvent::Press(down));
        RunSeconds(0.2);
        input::Push(InputEvent::Release(up));
        RunFrames();
    }
};

TEST_F(SceneHelpers, AServiceOutlivesScenesAndDuplicatesButNotItsOwnEnd) {
    UseResources({{"scenes/Next.scene", R"({"nodes": []})"}});
    const Ref<Gardener> first = Gardener::Instance();
    EXPECT_EQ(first->Owner().FullPath(), "/Boot/Gardener");
    // It goes beside the first under one parent, which is why the warning counts two children of
    // Boot.
    const Ref<Gardener> duplicate = Node::Create("Second", first->Owner().Parent()).Add<Gardener>();
    scenes::Load("Next");
    RunFrames();
    EXPECT_THAT(Logged(LogLevel::Warning),
                ElementsAre("Destroy unused instances of Gardener   Boot has/have 2 child(ren)"));
    EXPECT_TRUE(first && !duplicate);
    EXPECT_EQ(Gardener::Instance(), first.Get());
    EXPECT_EQ(Gardener::starts, 2);

    first->DestroySelf();
    RunFrames();
    // Once the service has ended, asking for it gives null and does not make a new one.
    EXPECT_EQ(Gardener::Instance(), nullptr);
}

TEST_F(SceneHelpers, AHiddenSwitchFlipsOnlyForItsWholeSequence) {
    using enum RuntimeDebug::CommandPosEnum;
    std::vector<bool> states;
    RuntimeDebug::CreateRuntimeCommand("Switch", {LeftBottom, Top}, [&](bool on) { states.push_back(on); });
    RunFrames();
    const auto tap = [](const std::vector<Vec2>& points) {
        for (const Vec2& point : points) Touch(point, point);
    };
    const Vec2 justInside(256, 0), justOutside(257, 0), top(640, 719);
    // The second tap at the left comes where the top is due and throws the progress from one step
    // back to none. Were it taken as a new first step, the last tap would complete the sequence.
    tap({justOutside, top, justInside, justInside, top});
    EXPECT_TRUE(states.empty()) << "a wrong tap does not begin the sequence anew";
    tap({justInside, top, justInside, top});
    EXPECT_THAT(states, ElementsAre(true, false));
}

TEST_F(SceneHelpers, AnUpClickComesAfterTheSpringBackWhereverTheFingerLifts) {
    Node& button = Make(R"({"components": {"Canvas": {}},
        "children": [{"components": {"UiRect": {"size": 100}, "UiImage": {}}}]})")
                       .Child(0);
    int clicks = 0;
    // OnUpClick must take the place of handlers added earlier, so this one fails the test if it is
    // ever called.
    YUVEX::MODULE::EventTriggerListener::Get(button).OnUp.Add([](auto&, auto&) { FAIL() << "it was replaced"; });
    Extensions::OnUpClick(button, [&](Node&, const PointerEvent&) { ++clicks; });
    RunFrames();
    Touch({640, 360}, {10, 10});
    EXPECT_FLOAT_EQ(button.LocalScale().x, 0.8f);
    // The release starts the spring back from 0.8 to 1. The click is still missing after 0.15
    // seconds and has come by 0.25.
    RunSeconds(0.15);
    EXPECT_EQ(clicks, 0);
    RunSeconds(0.1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1);
}

TEST_F(SceneHelpers, SearchesPreferNearChildrenAndBoundsSkipInactiveOnes) {
    Node& root = Make(R"({"name": "Root", "position": [10, 10], "children": [
        {"name": "Arm", "position": [2, 0], "components": {"MeshRenderer": {}}, "children": [{"name": "Hand"}]},
        {"name": "Hand", "active": false}]})");
    // The direct child wins although it is inactive and the Hand inside Arm comes earlier in depth
    // order.
    EXPECT_EQ(EngineHelper::FindObjectByNameInAllChildren(&root, "Hand"), &root.Child(1));
    EXPECT_EQ(Extensions::GetHierarchyPath(*Extensions::FindByHierarchyPath("Root/Arm/Hand")), "Root/Arm/Hand");
    const Bounds bounds = EngineHelper::CalcObjectBoundsInWorld(root);
    // Arm stands at (12, 10) and reaches half a unit each way, to 12.5 on the right; the left edge
    // is the root's own x of 10.
    EXPECT_EQ(bounds.min, Vec3(10, 9.5f, 0));
    EXPECT_EQ(bounds.max, Vec3(12.5f, 10.5f, 0));
}

TEST(Helpers, PicturesAreFittedAndCut) {
    Image pixels(200, 100);
    pixels.At(199, 10) = {255, 0, 0, 255};
    const Texture picture(pixels);
    // At half size the picture is 100 by 50, which leaves 25 above and below. With the flag set
    // the free space is at the sides instead.
    EXPECT_EQ(Extensions::BestFit(picture, 100, 100), (Rect{0, 25, 100, 50}));
    EXPECT_EQ(Extensions::BestFit(picture, 100, 100, 1, true), (Rect{25, 0, 50, 100}));
    // Columns 200 and 201 lie beyond the picture and repeat its last column, 199, so red comes
    // three times.
    const Image cut = Extensions::CreateTextureFromAtlas(picture, {198, 10, 4, 1}, 200, 100)->ReadPixels();
    EXPECT_THAT(cut.pixels, ElementsAre(Pixel(), pixels.At(199, 10), pixels.At(199, 10), pixels.At(199, 10)));
}

TEST(Helpers, PlaneGeometryAndHues) {
    using namespace EngineHelper;
    const std::vector<Vec2> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_EQ(OptimizePolygon({{0, 0}, {2, 0.01f}, {4, 0}, {4, 4}, {0, 4}}, 1), square);
    // The outline is closed: the starting point (0, 2) lies on the edge from the last point to the
    // second and is dropped as well.
    EXPECT_EQ(OptimizePolygon({{0, 2}, {0, 0}, {4, 0}, {4, 4}, {0, 4}}, 1).size(), 4u);
    EXPECT_TRUE(OptimizePolygon({{0, 0}, {1, 0}, {2, 0}}, 1).empty());
    EXPECT_TRUE(IsPointInPoly({1, 3}, square) && !IsPointInPoly({5, 3}, square));
    EXPECT_EQ(CalcLineIntersection(square[0], square[2], square[1], square[3]), Vec2(2));
    EXPECT_NEAR(CalcIncludedAngle(Vec2(1, 0), Vec2(0, -1)), -90, 1e-3);

    Vec2 nearest;
    float distance = 0;
    EXPECT_TRUE(ClosestPointOnLine(square[1], square[2], {7, 1}, nearest, distance));
    EXPECT_EQ(Vec3(nearest, distance), Vec3(4, 1, 3));
    // The foot of the perpendicular misses the segment, so the result is false, yet the outputs
    // are set to the nearer end (4, 4) and its distance, 5 from sides 3 and 4.
    EXPECT_FALSE(ClosestPointOnLine(square[1], square[2], {7, 8}, nearest, distance));
    EXPECT_EQ(Vec3(nearest, distance), Vec3(4, 4, 5));

    // Being 10 above or 20 below the range both end 2 outside it, which is 0.2 of its width of 10.
    EXPECT_FLOAT_EQ(EngineHelper::Clamp(20, 0, 10, 0.2f, 1), 12);
    EXPECT_FLOAT_EQ(EngineHelper::Clamp(-20, 0, 10, 0.2f, 1), -2);
    // The angle is in degrees and loses its fraction towards zero: -30.7 counts as -30.
    EXPECT_EQ(HighPerformanceSin(-30.7f), -0.5f);
    EXPECT_NEAR(Sqrt(2), 1.41421f, 0.003f);
    for (int hue = 0; hue < 360; hue += 25) EXPECT_NEAR(RGB2Hue(Hue2RGB(-hue)), hue, 1e-3);
}

TEST(Helpers, DistinctByKeepsTheFirstOfEachKeyHoweverOftenItIsRead) {
    const std::vector<std::string> words{"egg", "bed", "mint", "hat", "gift"};
    auto distinct = Extensions::DistinctBy(words, [](const std::string& word) { return word.size(); });
    // The second pass would find nothing if the keys seen in the first were kept.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_THAT(std::vector(distinct.begin(), distinct.end()), ElementsAre("egg", "mint"));
    }
}

TEST_F(SceneHelpers, AChangedSkinShowsAtOnceInTheMiddleOfWhatTheFigurePlays) {
    UsePackage("test-package");
    screen::Resize(400, 400);
    Node& canvas = Make(R"({"components": {"Canvas": {"referenceSize": [400, 400]}}, "children": [
        {"name": "Figure", "components": {"RigGraphic": {}, "Rig": {"data": "test/puppet"}}}]})");
    auto& graphic = canvas.Find("Figure")->Require<RigGraphic>();
    Rig& figure = graphic.GetRig();
    const auto at = [](int x, int y) { return render::Screenshot().At(200 + x, 200 + y); };
    constexpr Pixel RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, GREEN{0, 255, 0, 255}, BLACK{0, 0, 0, 255};
    figure.SetAttachment("arm", "");
    figure.Play(0, "left", true);
    figure.Play(1, "blink", true);
    RunSeconds(0.6);
    ASSERT_EQ(at(-100, 40), RED);
    ASSERT_EQ(at(-120, 80), BLACK);

    Extensions::ChangeSkin(graphic, "Blue");
    // No frame runs between the change and this picture, so the new skin has to show without
    // waiting for an update.
    EXPECT_EQ(at(-100, 40), BLUE);
    EXPECT_EQ(at(-120, 80), BLACK) << "the blink goes on";
    EXPECT_EQ(at(-30, 80), GREEN) << "the arm that code took off is back";
}

}  // namespace

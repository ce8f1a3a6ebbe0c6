#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "foundation/layout/game_view_anchor.h"
#include "foundation/paging/page_view.h"
#include "foundation/register.h"
#include "foundation/touch/collider_event_trigger_listener.h"
#include "foundation/touch/game_view_input_manager.h"
#include "foundation/touch/sprite_drag.h"
#include "foundation/ui/atlas_image.h"
#include "foundation/ui/ui_tools.h"
#include "support/interface.h"

using namespace ZQLibraryUI;

static std::string trace;

/// Writes down the messages that its node gets, with the x of the nodes that they carry.
class Ear : public Component {
public:
    static void Describe(Type<Ear>& type) {
        type.Action("OnDrop", &Ear::OnDrop).Action("OnDown", &Ear::OnDown).Action("OnClick", &Ear::OnClick);
        type.Action("OnUp", &Ear::OnUp);
    }

private:
    using TouchEvent = GameViewInputManager::TouchEvent;

    void OnDrop(Ref<Node> dropped) { Note("drop", *dropped); }
    void OnDown(const TouchEvent& event) { Note("down", *event.pressObject); }
    void OnClick(const TouchEvent& event) { Note("click", *event.pressObject); }
    void OnUp(const TouchEvent& event) { Note("up", *event.pointerOnObject); }

    void Note(const char* what, const Node& other) {
        trace += fmt::format("{:.0f}:{}:{:.0f} ", Owner().Position().x, what, other.Position().x);
    }
};

namespace {

/// A world of 100 pixels to the unit, with its origin in the middle of the screen.
class Touches : public Interface {
protected:
    Touches() {
        RegisterFoundation();
        RegisterComponents<Ear>();
        Make(R"({"position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 3.6}}})");
    }

    static Vec2 At(float x) { return MIDDLE + Vec2(x * 100, 0); }

    /// They all have one name, which must not confuse the messages.
    static Node& Thing(float x, float z, std::string_view components) {
        return Make(
            fmt::format(R"({{"name": "Thing", "position": [{}, 0, {}], "components": {{{}}}}})", x, z, components));
    }

    static SpriteDrag& Draggable(std::string_view fields) {
        const auto components = R"("BoxCollider2D": {}, "SpriteRenderer": {}, "ZQLibraryUI::SpriteDrag": {)";
        return Thing(0, 0, components + std::string(fields) + "}").Require<SpriteDrag>();
    }
};

TEST_F(Touches, ADraggedSpriteKeepsItsGripRisesAndTellsWhatItIsDroppedOn) {
    Thing(3, 1, R"("BoxCollider2D": {}, "Ear": {})");
    SpriteDrag& drag = Draggable(R"("dragChangeOrder": 5, "sendHoverEvent": true, "dropIgnoreBottom": false)");
    const auto& picture = drag.Owner().Require<SpriteRenderer>();
    Node& cover = Thing(0, -1, R"("BoxCollider2D": {})");
    Drag(At(0.3f), At(3.3f));
    EXPECT_EQ(drag.Owner().Position().x, 0);

    cover.Destroy();
    RunFrames();
    Send(InputEvent::Press(At(0.3f)));
    RunFrames();
    Send(InputEvent::Move(At(3.3f)));
    RunSeconds(1);
    EXPECT_NEAR(drag.Owner().Position().x, 3, 0.01);
    EXPECT_EQ(picture.sortingOrder, 5);
    Send(InputEvent::Release(At(3.3f)));
    EXPECT_EQ(picture.sortingOrder, 0);
    EXPECT_EQ(trace, "3:drop:3 ");
}

TEST_F(Touches, EveryWayBackEndsWithTheSpriteAsItWasOrGone) {
    for (const std::string& effect : EnumNames<SpriteDrag::DragBackEffect>()) {
        if (effect.empty()) continue;
        SCOPED_TRACE(effect);
        const Ref drag = Draggable(R"("releaseAutoBack": true, "dragChangeScale": 2, "dragChangeRotate": 30,
                                      "dragOffsetZ": -1, "backEffect": ")" +
                                   effect + '"');
        Drag(At(0), At(3), 30);
        RunSeconds(0.6);
        ASSERT_EQ(!drag, effect.ends_with("Destroy"));
        if (!drag) continue;
        EXPECT_EQ(drag->Owner().WorldMatrix(), Mat4(1));
        EXPECT_TRUE(drag->IsEnabled() && drag->canDrag());
        drag->Owner().Destroy();
        RunFrames();
    }
}

TEST_F(Touches, OnlyTheNearestListenerHearsAPressThatTheInterfaceLetsThrough) {
    Thing(0, -2, R"("SphereCollider": {})");
    for (const float z : {2.0f, 0.0f}) {
        auto& listener = ColliderEventTriggerListener::Get(Thing(0, z, R"("SphereCollider": {})"));
        listener.OnClick.Add([z](Node&) { trace += fmt::format("click{} ", z); });
        listener.OnUp.Add([z](Node&) { trace += fmt::format("up{} ", z); });
    }
    Drag(At(0), At(4));
    Show(R"({"components": {"UiImage": {}}})");
    Tap(At(0));
    EXPECT_EQ(trace, "click0 up0 ");
}

TEST_F(Touches, AQuickPressIsAClickAndADragIsToldToBothEnds) {
    Make(R"({"components": {"GameViewInputManager": {}}})");
    for (const float x : {1, 4}) Thing(x, 0, R"("BoxCollider2D": {}, "Ear": {})");
    Tap(At(4));
    EXPECT_EQ(std::exchange(trace, ""), "4:down:4 4:click:4 4:up:4 ");
    Drag(At(4), At(4), 40);
    EXPECT_EQ(std::exchange(trace, ""), "4:down:4 4:up:4 ");
    Drag(At(1), At(4));
    EXPECT_EQ(trace, "1:down:1 4:up:4 1:up:4 ");
}

TEST_F(Touches, APageTurnsByAFlickALongDragOrItsDot) {
    const auto page = R"({"components": {"UiRect": {"size": [400, 200]}}})";
    Show(fmt::format(R"({{"name": "View", "components": {{"UiRect": {{"size": [400, 200]}}, "UiImage": {{}},
                          "PageView": {{"content": "Pages", "vertical": false, "pageIndicator": "../Dots"}}}},
                          "children": [{{"name": "Pages", "children": [{0}, {0}, {0}],
                                         "components": {{"UiRect": {{"anchor": "Left", "size": [1200, 200]}}}}}}]}},
                        {{"name": "Dots", "components": {{"UiRect": {{"at": [0, -200]}}, "PageIndicator": {{"space": 10}}}}}})",
                     page));
    auto& view = Named("View").Require<PageView>();
    auto& dots = *view.pageIndicator;
    for (auto* sprite : {&dots.defaultState, &dots.selectedState}) {
        *sprite = Sprite::FromTexture(std::make_shared<Texture>(Image(20, 20)));
    }
    for (int index = 0; index < 3; ++index)
        UiRect::Of(Named("Pages").Child(index)).SetAnchoredPosition({400 * index, 0});
    view.Init();

    const struct {
        float pixels;
        int frames;
        int page;
    } drags[] = {{-80, 30, 0}, {-80, 6, 1}, {-250, 30, 2}, {-80, 6, 2}, {80, 6, 1}};
    for (const auto& [pixels, frames, expected] : drags) {
        Drag(MIDDLE, MIDDLE + Vec2(pixels, 0), frames);
        RunSeconds(1);
        EXPECT_EQ(view.content->AnchoredPosition().x, -400 * expected) << pixels << " in " << frames;
        EXPECT_EQ(dots.Owner().Child(expected).Require<UiImage>().sprite, dots.selectedState);
    }
    Tap(MIDDLE + Vec2(-30, -200));
    view.GotoPage(3, false);
    EXPECT_EQ(view.currentPage(), 0);
}

TEST_F(Touches, AnAnchoredThingFollowsTheScreenAndKeepsClearOfANotch) {
    const Node& pinned = Thing(0, 0, R"("GameViewAnchor": {"anchorPostion": "Bottom_Right"})");
    RunFrames(3);
    EXPECT_NEAR(pinned.Position().x, 6.4, 0.001);
    EXPECT_NEAR(pinned.Position().y, -3.6, 0.001);
    screen::Resize(1600, 720);
    RunFrames(3);
    EXPECT_NEAR(pinned.Position().x, 7, 0.001);
    EXPECT_THAT(Logged(LogLevel::Info), testing::SizeIs(2));
}

TEST_F(Touches, TheBuiltInRootShowsAButtonAndAPictureChosenByName) {
    UsePackage("package");
    UITools::SetUI(nullptr);
    Node& root = UITools::uiRoot->Owner();
    UITools::AddButton(root, assets::Load<Sprite>("ui/logo"), [] { trace += "click"; });
    RunFrames();
    Tap(MIDDLE);
    EXPECT_EQ(trace, "click");

    root.Child(1).SetActive(false);
    auto& image = Node::Create("Picture", &root).Add<AtlasImage>();
    image.SetSpriteAtlas({assets::Load<Sprite>("portraits/egg/SmallBlue")});
    EXPECT_EQ(render::Screenshot().At(640, 360), Pixel::From(Color::Black()));
    image.SetSpriteName("SmallBlue");
    EXPECT_GT(render::Screenshot().At(640, 360).b, 100);
}

}  // namespace

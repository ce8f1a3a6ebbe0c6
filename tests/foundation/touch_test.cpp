/*
 * Plays presses, moves and releases on a world of colliders and on interface pages, and checks
 * what gets moved, clicked, told or turned. Ear and Hand stand in for game components: messages
 * sent to their nodes by name end up in a shared text or a count, which the tests compare. Layout
 * pieces that follow the screen or a canvas are checked by position after a resize and some
 * frames. The Touches fixture empties the shared text and registers the components before it makes
 * nodes, since scene text names components by their registered names.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "foundation/layout/game_view_anchor.h"
#include "foundation/layout/game_view_layer_scalar.h"
#include "foundation/paging/page_view.h"
#include "foundation/register.h"
#include "foundation/touch/collider_event_trigger_listener.h"
#include "foundation/touch/game_view_input_manager.h"
#include "foundation/touch/sprite_drag.h"
#include "foundation/ui/atlas_image.h"
#include "foundation/ui/ui_tools.h"
#include "support/interface.h"

using namespace ZQLibraryUI;

// Each note ends with a space and the order of notes is the order of messages. Tests that go
// through several gestures empty it between them.
static std::string trace;

/// Writes down the messages that its node gets, with the x of the nodes that they carry.
class Ear : public Component {
public:
    static void Describe(Type<Ear>& type) {
        type.Action("OnDrop", &Ear::OnDrop).Action("OnHover", &Ear::OnHover).Action("OnDown", &Ear::OnDown);
        type.Action("OnClick", &Ear::OnClick).Action("OnClickNone", &Ear::OnClickNone).Action("OnUp", &Ear::OnUp);
    }

private:
    using TouchEvent = GameViewInputManager::TouchEvent;

    void OnDrop(Ref<Node> dropped) { Note("drop", dropped); }
    void OnHover(Ref<Node> dragged) { Note("hover", dragged); }
    void OnDown(const TouchEvent& event) { Note("down", event.pressObject); }
    void OnClick(const TouchEvent& event) { Note("click", event.pressObject); }
    void OnClickNone(const TouchEvent& event) { Note("none", event.pressObject); }
    // This one notes the node under the finger at the release, not the pressed one as the others
    // do, so a drag from 1 to 4 reads 1:up:4.
    void OnUp(const TouchEvent& event) { Note("up", event.pointerOnObject); }

    /// "-" for no node.
    void Note(const char* what, const Ref<Node>& other) {
        const std::string x = other ? fmt::format("{:.0f}", other->Position().x) : "-";
        trace += fmt::format("{:.0f}:{}:{} ", Owner().Position().x, what, x);
    }
};

/// On a dragged node: how many colliders it was last told lie at its trigger.
class Hand : public Component {
public:
    static void Describe(Type<Hand>& type) {
        type.Action("OnHover", &Hand::OnHover).Action("OnHoverOut", &Hand::OnHoverOut);
    }

    size_t heard = 0;

private:
    void OnHover(const Value& colliders) { heard = colliders.AsList().size(); }
    void OnHoverOut() { heard = 0; }
};

namespace {

/// A world of 100 pixels to the unit, with its origin in the middle of the screen.
class Touches : public Interface {
protected:
    Touches() {
        trace.clear();
        RegisterFoundation();
        RegisterComponents<Ear, Hand>();
        // A camera size of 3.6 is half the visible height, so 720 pixels show 7.2 units, which
        // makes 100 pixels a unit.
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
    // The camera looks from z -10, so -1 is nearer than the sprite's 0 and the cover takes the
    // press. The thing that hears the drop lies behind, at 1.
    Node& cover = Thing(0, -1, R"("BoxCollider2D": {})");
    Drag(At(0.3f), At(3.3f));
    EXPECT_EQ(drag.Owner().Position().x, 0);

    cover.Destroy();
    // The destroyed cover must be gone before the next press, or it would take that one too.
    RunFrames();
    Send(InputEvent::Press(At(0.3f)));
    RunFrames();
    Send(InputEvent::Move(At(3.3f)));
    RunSeconds(1);
    // Gripped 0.3 right of its middle and pulled to 3.3, the sprite comes to rest at 3, not under
    // the finger.
    EXPECT_NEAR(drag.Owner().Position().x, 3, 0.01);
    EXPECT_EQ(picture.sortingOrder, 5);
    Send(InputEvent::Release(At(3.3f)));
    EXPECT_EQ(picture.sortingOrder, 0);
    EXPECT_THAT(trace, testing::EndsWith("3:hover:3 3:drop:3 "));
    // The first and the last drop are at one place in the text, so it was sent exactly once.
    EXPECT_EQ(trace.find("drop"), trace.rfind("drop"));
}

TEST_F(Touches, ADragWaitsForItsCheckAndHoldsStillWhileASecondFingerIsDown) {
    Thing(3, 1, R"("BoxCollider2D": {}, "Ear": {})");
    SpriteDrag& drag = Draggable(R"("sendHoverEvent": true, "dropIgnoreBottom": false, "triggerType": "Circle",
                                    "triggerRadius": 0.2)");
    const Hand& hand = drag.Owner().Add<Hand>();
    int asked = 0, reports = 0;
    bool allowed = false;
    drag.DragValidCheckEvent = [&] { return ++asked, allowed; };
    drag.OnDragAction.Add([&](SpriteDrag&) { ++reports; });
    Send(InputEvent::Press(At(0)));
    Send(InputEvent::Move(At(2)));
    RunFrames(4);
    EXPECT_EQ(drag.Owner().Position().x, 0);
    EXPECT_EQ(asked, 5) << "once in each held frame";
    EXPECT_EQ(reports, 5);
    EXPECT_EQ(hand.heard, 1u) << "only its own collider lies at the trigger";
    EXPECT_EQ(trace, "");

    allowed = true;
    Send(InputEvent::Move(At(0)));
    Send(InputEvent::Move(At(3)));
    RunSeconds(1);
    EXPECT_NEAR(drag.Owner().Position().x, 3, 0.01);
    // Five refusals and one consent: once the check has allowed the drag, it is not asked again.
    EXPECT_EQ(asked, 6);
    // At x 3 the trigger meets the sprite's own collider and that of the listening thing, hence 2.
    EXPECT_EQ(hand.heard, 2u);
    EXPECT_THAT(trace, testing::EndsWith("3:hover:3 "));

    Send(InputEvent::Press(At(-5), 1));
    Send(InputEvent::Move(At(-2)));
    RunSeconds(0.5);
    // The first finger has moved to -2, but the sprite stays while the second is down. When that
    // one lifts, the same drag goes on without a new press.
    EXPECT_NEAR(drag.Owner().Position().x, 3, 0.01) << "two fingers";
    Send(InputEvent::Release(At(-5), 1));
    RunSeconds(1);
    EXPECT_NEAR(drag.Owner().Position().x, -2, 0.01);
    EXPECT_TRUE(drag.isDragging());
    Send(InputEvent::Release(At(-2)));
    EXPECT_FALSE(drag.isDragging());
    EXPECT_EQ(hand.heard, 1u);
}

TEST_F(Touches, LostFocusDropsADraggedSpriteAsAReleaseWould) {
    SpriteDrag& drag = Draggable(R"("dragChangeOrder": 5, "dragOffsetZ": -1)");
    const auto& picture = drag.Owner().Require<SpriteRenderer>();
    int ends = 0;
    drag.OnEndDragAction.Add([&](SpriteDrag&) { ++ends; });
    // Pull leaves the finger down, so the loss of focus is what ends the drag. The release that
    // follows must not report a second end.
    Pull(At(0), At(2), 30);
    ASSERT_TRUE(drag.isDragging());
    Send(InputEvent::FocusLost());
    EXPECT_FALSE(drag.isDragging());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(picture.sortingOrder, 0);
    EXPECT_EQ(drag.Owner().Position().z, 0);
    Send(InputEvent::Release(At(2)));
    EXPECT_EQ(ends, 1);
}

TEST_F(Touches, ASpriteGlidingHomeTakesNoPressUntilItIsBack) {
    SpriteDrag& drag = Draggable(R"("releaseAutoBack": true, "backEffect": "TweenPosition", "backDuring": 0.5)");
    int arrivals = 0;
    drag.OnTweenBackAction.Add([&](SpriteDrag&) { ++arrivals; });
    Drag(At(0), At(3), 60);
    const float away = drag.Owner().Position().x;
    EXPECT_GT(away, 2);
    RunFrames(2);
    // The sprite is already gliding, so the press is aimed at where it is now; a fixed point could
    // miss it and prove nothing.
    Send(InputEvent::Press(Camera::Main()->WorldToScreen(drag.Owner().Position())));
    Send(InputEvent::Move(At(away)));
    // This outlasts the glide of 0.5 seconds, so the sprite is home although the finger is still
    // held.
    RunSeconds(0.6);
    EXPECT_EQ(drag.Owner().Position(), Vec3(0));
    EXPECT_EQ(arrivals, 1);
    Send(InputEvent::Move(At(1)));
    RunSeconds(0.5);
    EXPECT_EQ(drag.Owner().Position(), Vec3(0)) << "the press came while it was on its way";
    Send(InputEvent::Release(At(1)));
    Pull(At(0), At(1), 60);
    EXPECT_GT(drag.Owner().Position().x, 0.5) << "a new press is taken";
}

TEST_F(Touches, EveryWayBackEndsWithTheSpriteAsItWasOrGone) {
    for (const std::string& effect : EnumNames<SpriteDrag::DragBackEffect>()) {
        if (effect.empty()) continue;
        SCOPED_TRACE(effect);
        // The drag changes scale, rotation and depth, so each way back has all of them to undo
        // before the matrix is the identity again.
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
        // The old sprite has to be gone before the next effect's sprite is made at the same place
        // and pressed there.
        RunFrames();
    }
}

TEST_F(Touches, OnlyTheNearestListenerHearsAPressThatTheInterfaceLetsThrough) {
    // This nearest collider has no listener and must not block the one at 0 behind it.
    Thing(0, -2, R"("SphereCollider": {})");
    for (const float z : {2.0f, 0.0f}) {
        auto& listener = ColliderEventTriggerListener::Get(Thing(0, z, R"("SphereCollider": {})"));
        listener.OnClick.Add([z](Node&) { trace += fmt::format("click{} ", z); });
        listener.OnUp.Add([z](Node&) { trace += fmt::format("up{} ", z); });
    }
    Drag(At(0), At(4));
    Show(R"({"components": {"UiImage": {}}})");
    Tap(At(0));
    // Both notes come from the drag, although it lifts 4 units away. The tap adds none because the
    // picture shown over the world takes it.
    EXPECT_EQ(trace, "click0 up0 ");
}

TEST_F(Touches, AQuickPressIsAClickAndADragIsToldToBothEnds) {
    Make(R"({"components": {"GameViewInputManager": {}}})");
    for (const float x : {1, 4}) Thing(x, 0, R"("BoxCollider2D": {}, "Ear": {})");
    Tap(At(4));
    EXPECT_EQ(std::exchange(trace, ""), "4:down:4 4:click:4 4:up:4 ");
    // The finger does not move but stays down for 40 frames, which is too long for a click.
    Drag(At(4), At(4), 40);
    EXPECT_EQ(std::exchange(trace, ""), "4:down:4 4:up:4 ");
    Drag(At(1), At(4));
    // Both ends of the drag are told of the release and both are given node 4, where the finger
    // lifted.
    EXPECT_EQ(std::exchange(trace, ""), "1:down:1 4:up:4 1:up:4 ");
    Tap(At(-4));
    EXPECT_EQ(trace, "") << "nobody is told of a tap on nothing";

    Make(R"({"name": "Receiver", "position": [9, 0, 0], "components": {"Ear": {}}})");
    Make(R"({"components": {"GameViewInputManager": {"messageReceiver": "/Receiver"}}})");
    Tap(At(-4));
    EXPECT_EQ(std::exchange(trace, ""), "9:none:- 9:up:- ");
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

    // From page 0 a short slow drag springs back, a short quick one turns the page, and a slow one
    // of more than half the width of 400 turns it too. A flick beyond the last page stays on it.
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
    Pull(MIDDLE, MIDDLE + Vec2(-250, 0), 30);
    Send(InputEvent::FocusLost());
    RunSeconds(1);
    // Page 1 was showing, so the 250 pixels lead on to page 2, at -800.
    EXPECT_EQ(view.content->AnchoredPosition().x, -800) << "lost focus ends the drag as a release does";

    int changes = 0;
    view.onPageChange.Add([&] { ++changes; });
    // Dots 20 wide with a space of 10 stand 30 apart around the middle, so the first of three is
    // at -30.
    Tap(MIDDLE + Vec2(-30, -200));
    EXPECT_EQ(view.currentPage(), 0);
    // Going to the page already shown or to one outside 0 to 2 changes nothing and reports no
    // change.
    for (const int outside : {0, 3, -1}) view.GotoPage(outside, false);
    EXPECT_EQ(view.currentPage(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(Touches, AnAnchoredThingFollowsTheScreenAndKeepsClearOfANotch) {
    const Node& pinned = Thing(0, 0, R"("GameViewAnchor": {"anchorPostion": "Bottom_Right"})");
    RunFrames(3);
    EXPECT_NEAR(pinned.Position().x, 6.4, 0.001);
    EXPECT_NEAR(pinned.Position().y, -3.6, 0.001);
    screen::Resize(1600, 720);
    RunFrames(3);
    // At 1600 by 720 half the width is 8 units; the notch takes 100 pixels, which is 1 unit, and
    // leaves 7.
    EXPECT_NEAR(pinned.Position().x, 7, 0.001);
    EXPECT_THAT(Logged(LogLevel::Info), testing::SizeIs(2));
}

TEST_F(Touches, AnAnchorKeepsClearOfTheNotchesOfALongScreenUnlessItNeedNotConform) {
    using enum GameViewAnchor::GameViewAnchorPos;
    GameViewAnchor& conforming = Thing(0, 0, R"("GameViewAnchor": {})").Require<GameViewAnchor>();
    GameViewAnchor& free = Thing(0, 0, R"("GameViewAnchor": {"ConformY": false})").Require<GameViewAnchor>();
    const struct {
        Vec2i screen;
        GameViewAnchor::GameViewAnchorPos place;
        Vec2 expected;
        float expectedFreeY;
    } CASES[] = {
        {{2436, 1125}, Top_Left, {-7.1552f, 3.6f}, 3.6f},
        {{1125, 2436}, Top_Left, {-1.66256f, 3.30443f}, 3.6f},
        {{1125, 2436}, Bottom, {0, -3.30443f}, -3.6f},
        {{1920, 1080}, Right, {6.4f, 0}, 0},
    };
    for (const auto& [size, place, expected, expectedFreeY] : CASES) {
        screen::Resize(size.x, size.y);
        conforming.anchorPostion = free.anchorPostion = place;
        RunFrames(2);
        EXPECT_NEAR(conforming.Owner().Position().x, expected.x, 0.001) << size.x;
        EXPECT_NEAR(conforming.Owner().Position().y, expected.y, 0.001) << size.x;
        EXPECT_NEAR(free.Owner().Position().x, expected.x, 0.001) << size.x;
        EXPECT_NEAR(free.Owner().Position().y, expectedFreeY, 0.001) << size.x;
    }
    // Both anchors log once for each of the four sizes. The first frame runs after the first
    // resize, so the starting screen adds none.
    EXPECT_THAT(Logged(LogLevel::Info), testing::SizeIs(2 * std::size(CASES)));
    EXPECT_THAT(
        Logged(LogLevel::Info),
        testing::Contains("New safe area applied to Thing: x=0, y=0, w=1125, h=2436 on full extents w=1125, h=2436"));
}

TEST_F(Touches, ALayerTakesTheScaleOfACameraCanvasSoThatTheyLineUp) {
    Node& eye = Make(R"({"position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 7.2}}})");
    Node& canvas = Make(R"({"components": {"Canvas": {"mode": "Camera", "match": 1}},
                            "children": [{"components": {"UiRect": {"at": [160, 90]}}}]})");
    canvas.Require<Canvas>().camera = eye.Require<Camera>();
    Node& layer = Make(R"({"components": {"GameViewLayerScalar": {}}, "children": [{"position": [1.6, 0.9, 0]}]})");
    layer.Require<GameViewLayerScalar>().referenceCanvas = canvas.Require<Canvas>();
    RunFrames(2);
    // The camera shows 14.4 units on 720 pixels, 50 to the unit. Doubled, the child's 1.6 becomes
    // 3.2 units or 160 pixels, the same as the canvas child's place.
    EXPECT_NEAR(layer.LocalScale().x, 2, 0.001);
    const Vec2 picture = eye.Require<Camera>().WorldToScreen(layer.Child(0).Position());
    const Vec2 rect = canvas.Child(0).Require<UiRect>().ScreenRect().Center();
    EXPECT_LT(glm::distance(picture, rect), 0.5f);
}

TEST_F(Touches, TheBuiltInRootShowsAButtonAndAPictureChosenByName) {
    UsePackage("package");
    // Passing null makes the tools build their own root, which the next lines use.
    UITools::SetUI(nullptr);
    Node& root = UITools::uiRoot->Owner();
    UITools::AddButton(root, assets::Load<Sprite>("ui/logo"), [] { trace += "click"; });
    RunFrames();
    Tap(MIDDLE);
    EXPECT_EQ(trace, "click");

    // The child at index 1 is hidden so that it cannot colour the middle pixel read below.
    root.Child(1).SetActive(false);
    auto& image = Node::Create("Picture", &root).Add<AtlasImage>();
    image.SetSpriteAtlas({assets::Load<Sprite>("portraits/egg/SmallBlue")});
    // An atlas without a chosen name draws nothing, so the pixel is still black until the name is
    // set.
    EXPECT_EQ(render::Screenshot().At(640, 360), Pixel::From(Color::Black()));
    image.SetSpriteName("SmallBlue");
    EXPECT_GT(render::Screenshot().At(640, 360).b, 100);
}

}  // namespace

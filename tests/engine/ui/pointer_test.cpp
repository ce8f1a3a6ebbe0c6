/*
 * Sends presses, moves, releases, scrolling and keys to the gallery interface and checks which
 * nodes react. Clicked buttons append their names to one string, so a test can see which were
 * clicked, in what order, and that nothing else was. Positions are looked up from the nodes at the
 * time of sending, since lists and handles move. Further canvases and groups are added in some
 * tests to cover, block or swallow the touch.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "support/interface.h"

namespace {

/// The gallery, with the names of the buttons that have been clicked.
class Pointer : public Interface {
protected:
    Pointer() {
        ShowGallery();
        for (Button* button : canvas->GetAllInChildren<Button>()) {
            button->clicked.Add(*canvas, [this, button] { clicks += button->Owner().name; });
        }
    }

    ScrollView& List() const { return Named("List").Require<ScrollView>(); }

    std::string clicks;
};

TEST_F(Pointer, AReleaseReachesThePressedNodeAnywhereButAClickNeedsTheSameNode) {
    const Button& button = Named("Button").Require<Button>();
    // Pull leaves the pointer down, so the button can be checked while the finger is already over
    // another node; the release is sent separately.
    Pull(MiddleOf("Button"), MiddleOf("Item2"));
    EXPECT_TRUE(button.IsPressed());
    EXPECT_TRUE(input::PointerHeld());
    Send(InputEvent::Release(MiddleOf("Item2")));
    EXPECT_FALSE(button.IsPressed());
    Drag({5, 5}, MiddleOf("Button"));
    EXPECT_EQ(clicks, "");

    // The finger moves by 60 pixels but is still on the same button when it lifts, which counts as
    // a click.
    Drag(MiddleOf("Button"), MiddleOf("Button") + Vec2(60, 0));
    EXPECT_EQ(clicks, "Button");
    EXPECT_FALSE(Named("Toggle").Get<Toggle>()->IsOn());
    EXPECT_FALSE(Named("Toggle").Find("Label")->IsActive());
}

TEST_F(Pointer, FingersPressApartAndAPressedButtonMayVanish) {
    Send(InputEvent::Press(MiddleOf("Button"), 1));
    Send(InputEvent::Press(MiddleOf("Item1"), 2));
    // Kept before the button is destroyed, as its place cannot be looked up afterwards. Its finger
    // then lifts over a node that no longer exists, and the other finger's click must still
    // arrive.
    const Vec2 first = MiddleOf("Button");
    Named("Button").Destroy();
    Send(InputEvent::Release(MiddleOf("Item1"), 2));
    Send(InputEvent::Release(first, 1));
    EXPECT_EQ(clicks, "Item1");
}

TEST_F(Pointer, APressSquashesAButtonInDrawingAlone) {
    canvas->SetActive(false);
    Show(R"({"components": {"Button": {}}, "children": [{"name": "Face", "components": {"UiImage": {"color": "#f00"},
             "UiRect": {"anchor": "TopRight"}}}]})");
    const Rect before = AreaOf("Face");
    const auto edge = [] { return render::Screenshot().At(688, 360); };
    const Pixel red = edge();
    Send(InputEvent::Press(MIDDLE));
    RunSeconds(0.2);
    EXPECT_NE(edge(), red);
    // The drawn pixel changes while the button is held, but the layout rectangle does not, so the
    // squash cannot shift what lies under the finger.
    EXPECT_EQ(AreaOf("Face"), before);
    Send(InputEvent::Release(MIDDLE));
    RunSeconds(1);
    EXPECT_EQ(edge(), red);
}

TEST_F(Pointer, GroupsAndMasksDecideWhatIsTouched) {
    CanvasGroup& group = Named("Controls").Add<CanvasGroup>();
    group.interactable = false;
    Tap(MiddleOf("Button"));
    EXPECT_EQ(clicks, "");
    // A group that is not interactable stops the click and still catches the ray. Once it no
    // longer blocks raycasts, the ray goes through to the backdrop.
    EXPECT_EQ(ui::Raycast(MiddleOf("Button")), &Named("Button"));
    group.blocksRaycasts = false;
    EXPECT_EQ(ui::Raycast(MiddleOf("Button")), &Named("Backdrop"));

    const float edge = AreaOf("List").Max().x;
    // The list's edge cuts through its content: ten pixels inside, an item is hit, and ten pixels
    // outside, the backdrop is.
    EXPECT_EQ(ui::Raycast({edge - 10, 110}), &Named("Item4"));
    EXPECT_EQ(ui::Raycast({edge + 10, 110}), &Named("Backdrop"));
}

TEST_F(Pointer, TheCanvasInFrontTakesTheTouchAndAModalOneTakesThemAll) {
    const auto cover = [](std::string_view fields) {
        return Ref<Node>(Make(fmt::format(R"({{"components": {{"Canvas": {{{}}}}},
                                               "children": [{{"components": {{"UiImage": {{}}}}}}]}})",
                                          fields)));
    };
    cover(R"("sortingOrder": -1)");
    EXPECT_TRUE(ui::Raycast(MIDDLE)->IsWithin(*canvas));
    const Ref<Node> front = cover(R"("sortingOrder": 1)");
    EXPECT_EQ(ui::Raycast(MIDDLE), &front->Child(0));

    Send(InputEvent::Press(MiddleOf("Button")));
    // The modal canvas appears between press and release, so the button loses a click that had
    // already begun. It also takes the tap on Item1 until it is switched off.
    const Ref<Node> modal = cover(R"("sortingOrder": 2, "modal": true)");
    Send(InputEvent::Release(MiddleOf("Button")));
    Tap(MiddleOf("Item1"));
    EXPECT_EQ(clicks, "");
    modal->SetActive(false);
    Tap(MiddleOf("Item1"));
    EXPECT_EQ(clicks, "Item1");
}

TEST_F(Pointer, AListFollowsADragWithoutClickingAndGlidesOn) {
    const Vec2 start = MiddleOf("Item3");
    // Four pixels are too few to count as a drag, so the item is still clicked.
    Drag(start, start + Vec2(4, 0));
    EXPECT_EQ(clicks, "Item3");

    Pull(start, start + Vec2(-200, 30));
    // The list moves sideways alone: the 30 pixels of upward movement are dropped and the item
    // follows the other 200 exactly.
    EXPECT_NEAR(glm::distance(MiddleOf("Item3"), start - Vec2(200, 0)), 0, 0.1);
    Send(InputEvent::Release(start + Vec2(-200, 30)));
    RunSeconds(3);
    // After the release it glides at least as far again, then comes to rest within the three
    // seconds.
    EXPECT_LT(MiddleOf("Item3").x, start.x - 400);
    EXPECT_EQ(List().velocity, Vec2(0));
    EXPECT_EQ(clicks, "Item3");
}

TEST_F(Pointer, AListSpringsBackFromEitherEnd) {
    for (const float end : {0.0f, 1.0f}) {
        List().SetNormalizedPosition({end, 0});
        // Pulls away from the end in question: by +300 at the start and by 300 - 600 = -300 at the
        // far end.
        Drag(MiddleOf("List"), MiddleOf("List") + Vec2(300 - 600 * end, 0));
        // A distance above 0.55 from the middle means below -0.05 or above 1.05, so the list
        // really is beyond its end before it springs back.
        EXPECT_GT(std::abs(List().NormalizedPosition().x - 0.5f), 0.55f);
        RunSeconds(2);
        EXPECT_NEAR(List().NormalizedPosition().x, end, 1e-4);
    }
    EXPECT_NEAR(AreaOf("Item9").Max().x, AreaOf("List").Max().x - 20, 0.1);
    // Scrolling goes from the far end to the start and stops there, without running past it as a
    // drag does.
    Send(InputEvent::Scroll({0, 50}));
    EXPECT_NEAR(List().NormalizedPosition().x, 0, 1e-4);
}

TEST_F(Pointer, ASliderFollowsTheFingerAsFarAsItsEnds) {
    const Slider& slider = Named("Slider").Require<Slider>();
    EXPECT_NEAR(AreaOf("Fill").width, 65, 0.01);
    Tap(MiddleOf("Slider"));
    EXPECT_NEAR(slider.GetValue(), 0.5, 1e-3);
    // The target is beyond the slider's end and far off its height. The value stops at 1 and the
    // handle at the right edge.
    Drag(MiddleOf("Handle"), {1200, 0});
    EXPECT_EQ(slider.GetValue(), 1);
    EXPECT_NEAR(MiddleOf("Handle").x, AreaOf("Slider").Max().x, 0.01);
}

TEST_F(Pointer, AFieldTakesWholeLettersWhileItIsSelected) {
    InputField& field = Named("Field").Require<InputField>();
    std::string submitted;
    field.submitted.Add(field, [&](const std::string& text) { submitted = text; });
    const auto strike = [](Key key) {
        Send(InputEvent::KeyDown(key));
        Send(InputEvent::KeyUp(key));
    };
    // Nothing is selected yet, so the text is dropped and the hint stays.
    Send(InputEvent::Text("no"));
    EXPECT_TRUE(Named("Hint").IsActive());

    Tap(MiddleOf("Field"));
    // The line break is left out, giving "a独角b". Left puts the caret before the b, and Backspace
    // then removes 角 whole, although it takes three bytes in UTF-8.
    Send(InputEvent::Text("a独角\nb"));
    strike(Key::Left);
    strike(Key::Backspace);
    // Of the six digits three find room, as the result below has six letters, counting 独 as one.
    Send(InputEvent::Text("123456"));
    EXPECT_FALSE(Named("Hint").IsActive());
    strike(Key::Enter);
    EXPECT_EQ(submitted, "a独123b");

    Tap(MiddleOf("Field"));
    // Tapping elsewhere ends the selection, so the Backspace that follows must not change the
    // text.
    Tap({5, 5});
    strike(Key::Backspace);
    EXPECT_EQ(field.GetText(), "a独123b");
}

}  // namespace

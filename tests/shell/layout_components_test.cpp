/*
 * Checks the small layout components: the safe area, the floating image that snaps to an edge, the
 * sorting helper and the input field that empties itself. Each test builds its own nodes after
 * RegisterShell has made the shell's components known, then calls the component or sends input and
 * reads positions, orders or text back.
 */
#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_rect.h"
#include "shell/layout/floating_image.h"
#include "shell/layout/safe_area_ui.h"
#include "shell/layout/sort_layer_helper_script.h"
#include "shell/register.h"
#include "support/engine_test.h"
#include "support/interface.h"

using namespace YUVEX::MODULE;

namespace {

class LayoutComponents : public EngineTest {
protected:
    LayoutComponents() { RegisterShell(); }
};

TEST_F(LayoutComponents, ATallScreenLosesAHundredPixelsAtBothEndsOfItsLongSide) {
    struct Case {
        Vec2i screen;
        Rect area;
    };
    // On the long screens 2340 - 2 * 100 = 2140 remain, starting at 100, along whichever side is
    // longer; 1080 by 1920 is not long enough and keeps its whole area.
    for (const Case& c : {Case{{1080, 1920}, {0, 0, 1080, 1920}}, Case{{1080, 2340}, {0, 100, 1080, 2140}},
                          Case{{2340, 1080}, {100, 0, 2140, 1080}}}) {
        SCOPED_TRACE(c.screen.y);
        screen::Resize(c.screen.x, c.screen.y);
        Node& node = Node::Create("Panel");
        node.Add<UiRect>();
        EXPECT_EQ(node.Add<SafeAreaUI>().GetSafeArea(), c.area);
        node.Destroy();
    }
}

TEST_F(LayoutComponents, WithoutARectangleItGoesQuietly) {
    const Ref<Node> node = Node::Create("Bare");
    node->Add<SafeAreaUI>();
    RunFrames(2);
    // The whole node is gone, not just the component, and the Ref turns empty by itself.
    EXPECT_FALSE(node);
    EXPECT_EQ(Logged(LogLevel::Error).size(), 1u);
}

class Floating : public LayoutComponents {
protected:
    Floating() {
        Node& parent = Node::Create("Board");
        parent.Add<UiRect>().SetSizeDelta({400, 400});
        Node& node = Node::Create("Float", &parent);
        node.Add<UiRect>().SetSizeDelta({40, 40});
        image = node.Add<FloatingImage>();
        for (auto [event, side] : {std::pair{&image->OnAdhereLeft, "left"},
                                   {&image->OnAdhereRight, "right"},
                                   {&image->OnAdhereUp, "up"},
                                   {&image->OnAdhereDown, "down"}}) {
            // All four sides write to one string, so a test sees the order of the notices and any
            // that came too often.
            event->Add([this, side = side](Node&) { sides += side; });
        }
    }

    void Drag(std::initializer_list<Vec2> points) {
        // The first point of a drag only sets where it starts; movement is counted from the second
        // on.
        for (const Vec2& point : points) image->OnDrag({.position = point});
        image->OnEndDrag({});
        RunFrames(2);
    }
    Vec2 At() { return UiRect::Of(image->Owner()).AnchoredPosition(); }

    Ref<FloatingImage> image;
    std::string sides;
};

TEST_F(Floating, ASingleNoticeDoesNotMoveItAndTheMiddleSnapsLeft) {
    Drag({{300, 300}});
    // From the middle all four edges are equally far and left wins. The image's centre lands on
    // the edge itself, half of 400 from the middle.
    EXPECT_EQ(At(), Vec2(-200, 0));
    EXPECT_EQ(sides, "left");
}

TEST_F(Floating, ItFollowsTheFingerAndSnapsToTheNearestEdge) {
    Drag({{100, 100}, {330, 110}});
    // The finger moved by (230, 10), and the right edge at 200 is nearest. The second drag adds
    // (-150, 170), giving (50, 180), which is 20 from the top.
    EXPECT_EQ(At(), Vec2(200, 10));
    Drag({{100, 100}, {-50, 270}});
    EXPECT_EQ(At(), Vec2(50, 200));
    EXPECT_EQ(sides, "rightup");
}

TEST_F(LayoutComponents, OneLayerAndOrderForEveryRendererBelowUntilTheNameIsWrittenAgain) {
    Node& panel = Make(
        R"({"components": {"YUVEX::MODULE::SortLayerHelperScript": {"autoSet": true, "layerName": "UI", "layerValue": 7}},
                           "children": [{"components": {"SpriteRenderer": {}}}]})");
    RunFrames();
    const SpriteRenderer& first = *panel.GetInChildren<SpriteRenderer>();
    EXPECT_EQ(first.SortingLayer(), "UI");
    EXPECT_EQ(first.sortingOrder, 7);

    SpriteRenderer& later = Node::Create("Later", &panel).Add<SpriteRenderer>();
    auto& helper = panel.Require<SortLayerHelperScript>();
    helper.SetLayerValue(3);
    // A new value reaches only the renderers gathered earlier. Writing the name, even the same
    // one, gathers them again and gives the newcomer both layer and order.
    EXPECT_EQ(later.sortingOrder, 0);
    EXPECT_EQ(first.sortingOrder, 3);
    helper.SetLayerName("UI");
    EXPECT_EQ(later.SortingLayer(), "UI");
    EXPECT_EQ(later.sortingOrder, 3);
}

class FocusFields : public Interface {
protected:
    FocusFields() {
        RegisterShell();
        ShowGallery();
    }
};

TEST_F(FocusFields, AFieldIsEmptiedEachTimeItIsChosen) {
    Node& node = Named("Field");
    node.Add<FocusInputFields>();
    InputField& field = node.Require<InputField>();
    field.SetText("Your name");
    for (const char* typed : {"Rosie", "Mo"}) {
        Tap(MiddleOf("Field"));
        EXPECT_EQ(field.GetText(), "");
        Send(InputEvent::Text(typed));
        // A tap elsewhere ends the typing; the text must survive that and vanish only at the next
        // tap on the field.
        Tap({5, 5});
        EXPECT_EQ(field.GetText(), typed);
    }
}

}  // namespace

/*
 * Drives two pointer relays and a gesture delegate with input events and node messages, then
 * checks the order in which their handlers wrote to `heard`. The fixture registers the foundation
 * components before a test builds its nodes, and Send runs frames after each push so that the
 * event has been handled before the next line reads a result.
 */
#include "engine/platform/input.h"
#include "foundation/input/event_trigger_listener.h"
#include "foundation/register.h"
#include "foundation/ui/event_trigger_listener.h"
#include "foundation/ui/ui_event_delegate.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class UiRelays : public EngineTest {
protected:
    UiRelays() { RegisterFoundation(); }

    static void Send(InputEvent event) {
        input::Push(std::move(event));
        RunFrames();
    }

    std::vector<std::string> heard;
};

TEST_F(UiRelays, ATapReachesTheHandlersOfBothRelays) {
    Node& picture = Make(R"({"components": {"Canvas": {}}, "children": [{"components": {"UiImage": {}}}]})").Child(0);
    EventTriggerListener& relay = EventTriggerListener::Get(picture);
    // Asking again must give the listener already on the node, or handlers added through one call
    // would be missing from another.
    EXPECT_EQ(&EventTriggerListener::Get(picture), &relay);
    auto& other = YUVEX::MODULE::EventTriggerListener::Get(picture);
    // Added before the relay's own click handler yet expected after it, so the order between the
    // two listeners does not follow the order of these Add calls.
    other.OnClick.Add([this](Node&, const PointerEvent&) { heard.push_back("other"); });
    relay.OnClick.Add([this](Node&, const PointerEvent&) { heard.push_back("click"); });
    relay.OnDown.Add([this](Node&, const PointerEvent&) { heard.push_back("down"); });
    relay.OnUp.Add([this](Node&, const PointerEvent&) { heard.push_back("up"); });
    RunFrames();

    Send(InputEvent::Press({640, 360}));
    Send(InputEvent::Release({640, 360}));
    EXPECT_THAT(heard, ElementsAre("down", "up", "click", "other"));
}

TEST_F(UiRelays, GesturesMeasureTheFirstFingerAndNeedOne) {
    Node& node = Make(R"({"components": {"UIEventDelegate": {}}})");
    auto& gestures = node.Require<UIEventDelegate>();
    gestures.OnTouchBegin.Add([this](UIEventDelegate&) { heard.push_back("begin"); });
    gestures.OnTouchEnd.Add([this](UIEventDelegate&) { heard.push_back("end"); });
    node.Send("OnPress", true);
    // With no finger down, the press message begins no gesture.
    EXPECT_TRUE(heard.empty());

    Send(InputEvent::Press({100, 200}));
    node.Send("OnPress", true);
    Send(InputEvent::Release({130, 260}));
    node.Send("OnPress", false);
    EXPECT_THAT(heard, ElementsAre("begin", "end"));
    // From (100, 200) to (130, 260) is 30 across and 60 down the axes.
    EXPECT_EQ(gestures.PixelTotalOffsetPos, Vec2(30, 60));
}

}  // namespace

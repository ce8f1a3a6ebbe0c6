/*
 * Builds a scene with a hidden panel, a text line and a close button, and drives the message popup
 * through it. One test follows a message from ShowMessage to the tap that hides the panel and runs
 * the callback. The other checks which popup owns MessagePopup::instance when a second is made
 * beside the first, and when one is made after the first is gone.
 */
#include "world/popups/message_popup.h"
#include "engine/ui/text.h"
#include "world/interface/game_interface.h"

namespace {

class MessagePanel : public GameInterface {
protected:
    Node& MakePopup() {
        return Make(R"({"components": {"MessagePopup": {"messageObject": "Panel",
                                                                    "messageText": "Panel/Line"}},
        "children": [{"name": "Panel", "active": false, "children": [
            {"name": "Line", "components": {"UiRect": {}, "Text": {}}},
            {"name": "Close", "components": {"UiRect": {"size": [200, 200]}, "UiImage": {},
                                             "Button": {"onClick": "MessagePopup.Close"}}}]}]})",
                    canvas.Get());
    }
};

TEST_F(MessagePanel, AMessageIsShownUntilItsCloseButtonIsTappedAndThenItsCloserRuns) {
    Node& popup = MakePopup();
    RunFrames();
    Node& panel = popup.Child(0);
    int closed = 0;
    MessagePopup::instance->ShowMessage("The shop is shut", [&] { ++closed; });
    RunFrames();
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(panel.Child(0).Require<Text>().text, "The shop is shut");
    EXPECT_EQ(closed, 0);

    // The tap has to land on Close, which is 200 by 200. The count was still 0 just before, so the
    // tap accounts for the 1 below.
    Send(InputEvent::Press({640, 360}));
    Send(InputEvent::Release({640, 360}));
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(closed, 1);
}

TEST_F(MessagePanel, ASecondPanelGoesWhileTheFirstLivesAndTakesOverOnceItIsGone) {
    const Ref<Node> first = MakePopup();
    const Ref<Node> second = MakePopup();
    RunFrames();
    // A Ref turns false once its node is gone, so the later popup has been removed and instance
    // stays with the first.
    EXPECT_FALSE(second);
    EXPECT_EQ(&MessagePopup::instance->Owner(), first.Get());

    first->Destroy();
    RunFrames();
    const Ref<Node> third = MakePopup();
    RunFrames();
    ASSERT_TRUE(MessagePopup::instance);
    EXPECT_EQ(&MessagePopup::instance->Owner(), third.Get());
}

}  // namespace

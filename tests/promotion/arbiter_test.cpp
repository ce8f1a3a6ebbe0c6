/*
 * Checks which promotion surface gets the screen when several want it. On the arbitrated channel,
 * the visible big buttons are hidden when a host banner or the game's own interstitial starts, and
 * come back when it stops; elsewhere they stay. The last test follows how ShowAds shares its calls
 * between the host and an own interstitial. HostSends plays the host's part, Shown reads the
 * buttons, and TakeCalls tells what the host was asked.
 */
#include "engine/assets/assets.h"
#include "engine/core/image.h"
#include "engine/platform/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_rect.h"
#include "promotion/embeded_more_game_script.h"
#include "promotion/more_game_big_button.h"
#include "promotion/promote_ui_manager.h"
#include "promotion/promotion_test.h"

namespace {

using MoreGame::PromoteManager;
namespace ui = MoreGame::PromoteUIManager;

class Arbiter : public PromotionTest {
protected:
    // The size is fixed because visibility depends on it: in the first test the buttons at -300
    // and 300 count as visible, and the one at 600 does not.
    Arbiter() { screen::Resize(1280, 720); }

    /// Big buttons at these points of a canvas; one that reaches past the edge is not on the screen.
    std::vector<Ref<Node>> ShowButtons(std::initializer_list<Vec2> places) {
        canvas = Make(R"({"components": {"Canvas": {}}})");
        std::vector<Ref<Node>> buttons;
        for (const Vec2& place : places) {
            Node& button = Instantiate(assets::Load<Template>("promotion/MoreGameBigButton"), canvas.Get());
            UiRect::Of(button).SetAnchoredPosition(place);
            buttons.emplace_back(button);
        }
        RunFrames(2);
        return buttons;
    }

    // A host message is a row of fields joined by "#$#". The action is the last one, and the first
    // two stay the same for all messages sent here.
    static void HostSends(int action) { QVUtils::Native_Callback(fmt::format("0#$#host#$#{}", action)); }

    // Gives one mark per button in the order passed, + for active and - for hidden. Each reference
    // is followed without a check, so a destroyed button must not be passed in.
    static std::string Shown(const std::vector<Ref<Node>>& buttons) {
        std::string shown;
        for (const Ref<Node>& button : buttons) shown += button->IsActive() ? "+" : "-";
        return shown;
    }

    Ref<Node> canvas;
};

TEST_F(Arbiter, OnItsChannelBigButtonsStandAsideWhileAnotherSurfaceShowsAndComeBackWhenNoneDoes) {
    // The channel's name is what turns the standing aside on: the next test leaves this answer
    // out, and there the same banner hides nothing.
    host::SetAnswer(QVUtils::ACTION_RETSTR_GET_YUVEX_CHANNEL_NAME, ui::ARBITRATED_CHANNEL);
    const std::vector<Ref<Node>> buttons = ShowButtons({{-300, 0}, {300, 0}, {600, 0}});
    EXPECT_EQ(MoreGame::EmbededMoreGameScript::GetAllVisibleBigMoreGame().size(), 2u);
    // Embedded in a bigger surface, their icons are not the more-games buttons of the screen.
    EXPECT_TRUE(MoreGame::EmbededMoreGameScript::GetAllVisibleScripts().empty());

    HostSends(QVUtils::ACTION_VOID_CALLBACK_BANNER_START);
    EXPECT_EQ(Shown(buttons), "--+");
    // One banner brings the count to 2, as many as the buttons it hid, and its stop brings it back
    // to 0. The third button was not visible, so it is neither hidden nor counted.
    EXPECT_EQ(ui::ShowCount(), 2);
    EXPECT_FALSE(ui::isMoreGameCanShow());
    HostSends(QVUtils::ACTION_VOID_CALLBACK_BANNER_STOP);
    EXPECT_EQ(Shown(buttons), "+++");
    EXPECT_EQ(ui::ShowCount(), 0);

    // The game's own interstitial counts as one too.
    ASSERT_TRUE(ui::Open({.gameName = "Pony", .packageName = "p1"}, false));
    EXPECT_EQ(Shown(buttons), "--+");
    ui::SendCrossPromoteMessage(ui::CROSSPROMOTE_STOP);
    EXPECT_EQ(Shown(buttons), "+++");

    // A button gone meanwhile is left out.
    HostSends(QVUtils::ACTION_VOID_CALLBACK_BANNER_START);
    // This button was hidden by the banner and goes before the stop arrives, so bringing the
    // buttons back has to cope with one that no longer exists.
    buttons[0]->Destroy();
    RunFrames();
    HostSends(QVUtils::ACTION_VOID_CALLBACK_BANNER_STOP);
    EXPECT_EQ(Shown({buttons[1], buttons[2]}), "++");
}

TEST_F(Arbiter, ElsewhereNothingStandsAside) {
    const std::vector<Ref<Node>> buttons = ShowButtons({{-300, 0}, {300, 0}});
    HostSends(QVUtils::ACTION_VOID_CALLBACK_BANNER_START);
    EXPECT_EQ(Shown(buttons), "++");
    EXPECT_EQ(ui::ShowCount(), 0);
}

TEST_F(Arbiter, AdsAreTheHostsUnlessOneCallInFourFindsAnOwnInterstitialReady) {
    // No interstitial of the game's own is ready yet, so all 40 calls reach the host, with the
    // argument 3 after the colon.
    for (int call = 0; call < 40; ++call) ui::ShowAds(3);
    EXPECT_EQ(std::ranges::count(TakeCalls(), "2000:3"), 40);

    TestServer server;
    server.Route("/offer.png", {.body = Image(300, 170).EncodePng()});
    server.Route("/promote_app/cross/ad_info/v1",
                 {.body = R"({"act":1,"data":{"appLink":"https://store.example/pony","appName":"Pony","appId":"p1",)"
                          R"("materialType":"pic","linkType":"store","appLaunchUrl":"","videoJumpDelay":0,)"
                          R"("isVideoSkip":false,"materials":{"pic":")" +
                          server.Url("/offer.png") + R"("}}})"});
    UseServer(server);
    ASSERT_TRUE(RunUntil([] { return PromoteManager::Instance()->isInterstitialReady(); }));
    // Drops the calls logged so far, so that the count below covers this loop alone.
    TakeCalls();
    int calls = 0;
    // Which call opens the panel is left to chance, so the loop runs until one does. At one in
    // four, 100 misses in a row have a chance of about 3 in 10 trillion, so the cap only ends a
    // run that would never succeed.
    while (!ui::InterstitialObject() && calls < 100) {
        ui::ShowAds(5);
        ++calls;
    }
    ASSERT_TRUE(ui::InterstitialObject());
    // The call that opened the panel did not go to the host: if the third call opens it, the host
    // has been asked twice.
    EXPECT_EQ(std::ranges::count(TakeCalls(), "2000:5"), calls - 1);
    // While it is open, the host is asked again.
    ui::ShowAds(5);
    EXPECT_THAT(TakeCalls(), testing::Contains("2000:5"));
}

}  // namespace

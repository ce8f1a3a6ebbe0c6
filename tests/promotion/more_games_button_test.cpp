/*
 * Drives the room's more-games button and the stores' own-games button with scripted host answers
 * and input, and judges them by the calls the host receives. A test sets the host's answer before
 * it builds the button, because the first frames decide whether the button shows. Counting the
 * calls also empties their record, so a count covers what happened since the last look.
 */
#include "engine/assets/assets.h"
#include "engine/core/image.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_rect.h"
#include "promotion/embeded_more_game_script.h"
#include "promotion/more_exciting.h"
#include "promotion/promotion_test.h"
#include "promotion/web_image.h"
#include "register_game.h"

namespace {

using MoreGame::PromoteManager;

class MoreGamesButton : public PromotionTest {
protected:
    /// The button is the room's, and clicks with the room's sound.
    MoreGamesButton() {
        RegisterGame();
        screen::Resize(1280, 720);
        Instantiate(assets::Load<Template>("services/sound"));
    }

    // Comes after the host's answer and the server are set, since the template starts its work in
    // the two frames run here. It fills canvas, which Button() and Middle() read.
    void ShowButton() {
        canvas = Make(R"({"components": {"Canvas": {}}})");
        Instantiate(assets::Load<Template>("room/more_games_button"), canvas.Get());
        RunFrames(2);
    }

    Node& Button() const { return *Ref<Node>(canvas->Find("~MoreGameButton")); }
    Vec2 Middle() const { return Button().Require<UiRect>().ScreenRect().Center(); }

    static void Send(InputEvent event) {
        input::Push(std::move(event));
        RunFrames();
    }

    // With 0 steps the loop is skipped and the press and release make a tap. With 8 steps over 30
    // units the moves land at 3.75, 7.5 and so on up to 30; the cast keeps step / steps from being
    // cut to 0.
    static void Drag(Vec2 from, Vec2 to, int steps) {
        Send(InputEvent::Press(from));
        for (int step = 1; step <= steps; ++step)
            Send(InputEvent::Move(Lerp(from, to, static_cast<float>(step) / steps)));
        Send(InputEvent::Release(to));
    }

    /// How many times the host was asked to open its page of other games.
    int DialogsOpened() {
        return static_cast<int>(
            std::ranges::count_if(TakeCalls(), [](const std::string& call) { return call.starts_with("25:"); }));
    }

    Ref<Node> canvas;
};

TEST_F(MoreGamesButton, HidesItselfAndStartsNothingWhereTheHostAllowsNoOtherGames) {
    host::SetAnswer(QVUtils::ACTION_RETSTR_GET_MOREGAME_ENABLED, "0");
    ShowButton();
    EXPECT_FALSE(Button().IsActive());
    EXPECT_FALSE(scenes::Find<PromoteManager>());
}

TEST_F(MoreGamesButton, OpensTheHostsPageOnceForQuickTapsAndNeverForADrag) {
    host::SetAnswer(QVUtils::ACTION_RETSTR_GET_MOREGAME_ENABLED, "1");
    ShowButton();
    ASSERT_TRUE(Button().IsActive());
    EXPECT_TRUE(scenes::Find<PromoteManager>());
    EXPECT_THAT(TakeCalls(), testing::Contains("145:moregame_butt_game_own"));
    // The built-in icon, until a promoted game's arrives.
    EXPECT_TRUE(Button().GetInChildren<WebImage>()->texture);

    RunFrames(60);
    Drag(Middle(), Middle(), 0);
    Drag(Middle(), Middle(), 0);
    EXPECT_EQ(DialogsOpened(), 1);
    // Lets the pause that swallowed the second tap run out, so that the zero below is due to the
    // drag and not to that pause.
    RunFrames(60);
    Drag(Middle(), Middle() + Vec2(30, 0), 8);
    EXPECT_EQ(DialogsOpened(), 0);

    // A drag that ends off the button leaves the next tap its own.
    Drag(Middle(), Vec2(640, 360), 8);
    Drag(Middle(), Middle(), 0);
    EXPECT_EQ(DialogsOpened(), 1);
}

TEST_F(MoreGamesButton, ShowsAPromotedGamesIconAndLetsEachEarlierOneGo) {
    TestServer server;
    server.Route("/icon.png", {.body = Image(96, 96).EncodePng()});
    server.Route("/promote_app/more/icon_info/v1",
                 {.body = R"({"act":1,"data":{"appInfo":[{"roundAngle":24,"lowIconUrl":")" + server.Url("/icon.png") +
                          R"(","highIconUrl":"","appLaunchUrl":"pony://"}]}})"});
    UseServer(server);
    host::SetAnswer(QVUtils::ACTION_RETSTR_GET_MOREGAME_ENABLED, "1");
    ShowButton();
    auto& script = Button().Require<MoreGame::EmbededMoreGameScript>();
    WebImage& icon = *Button().GetInChildren<WebImage>();
    ASSERT_TRUE(RunUntil([&] { return Client().GetTexture(server.Url("/icon.png")) != nullptr; }));

    script.SetGameIcon();
    ASSERT_EQ(icon.texture->Width(), 96);
    EXPECT_EQ(icon.radius, 24);
    // A weak pointer does not keep the texture alive, so it expires once its last holder lets go.
    // The list has one game, so the second call picks the same address again and must still end
    // with a new texture of the same width.
    const std::weak_ptr<Texture> first = icon.texture;
    script.SetGameIcon();
    RunFrames();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(icon.texture->Width(), 96);
}

class StoresOwnGames : public MoreGamesButton, public testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(StoresOwnGames, HaveAButtonOnTheirChannelAloneThatAsksTheHostForThem) {
    host::SetAnswer(QVUtils::ACTION_RETSTR_GET_YUVEX_CHANNEL_NAME, GetParam().first);
    const Ref<Node> button = Make(R"({"components": {"MoreExciting": {}}})");
    RunFrames();
    ASSERT_EQ(button->IsActive(), GetParam().second);
    // Drops the calls made while the button was built, so that the list below holds the click's
    // alone.
    TakeCalls();
    button->Require<MoreExciting>().OnClicked();
    EXPECT_THAT(TakeCalls(), testing::ElementsAre("7000:"));
}

// The names differ in case alone, so the channel has to match exactly for the button to show.
INSTANTIATE_TEST_SUITE_P(Channels, StoresOwnGames, testing::Values(std::pair("OPPO", true), std::pair("oppo", false)));

}  // namespace

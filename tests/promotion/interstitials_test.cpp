/*
 * Follows the game's own interstitials from a ready offer to the closed panel. The fixture serves
 * an offer, its picture and the address for reports, and appends each start, stop and fail event
 * to one string, so a test can check their order as well as their number. A picture panel ends
 * with a tap that opens the store page and is reported; a video panel plays its clip and then
 * shows an end card, even when the clip cannot play.
 */
#include "engine/audio/audio.h"
#include "engine/core/image.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/video/video_player.h"
#include "foundation/json/json_object.h"
#include "promotion/interstitial_pic_panel.h"
#include "promotion/interstitial_video_panel.h"
#include "promotion/promote_ui_manager.h"
#include "promotion/promotion_test.h"
#include "promotion/web_image.h"
#include "support/test_video.h"

namespace {

using MoreGame::PromoteManager;
namespace ui = MoreGame::PromoteUIManager;

constexpr const char* OFFER = "/promote_app/cross/ad_info/v1";
constexpr const char* REPORTS = "/v2/promo";

class Interstitials : public PromotionTest {
protected:
    Interstitials() {
        screen::Resize(1280, 720);
        server.Route("/offer.png", {.body = Image(300, 170).EncodePng()});
        server.Route(OFFER, {.body = R"({"act":1,"data":{"appLink":"https://store.example/pony","appName":"Pony",)"
                                     R"("appId":"p1","materialType":"pic","linkType":"store","appLaunchUrl":"",)"
                                     R"("videoJumpDelay":0,"isVideoSkip":false,"materials":{"pic":")" +
                                     server.Url("/offer.png") + R"("}}})"});
        server.Route(REPORTS, {.body = R"({"act":1})"});
        // Comes after the routes, so that the client's first request already finds an offer.
        UseServer(server);
        QVUtils::OnInterstitialStart.Add(*application, [this] { messages += "start "; });
        QVUtils::OnInterstitialStop.Add(*application, [this] { messages += "stop "; });
        QVUtils::OnInterstitialFail.Add(*application, [this] { messages += "fail "; });
    }

    /// The reports the server got, as JSON.
    std::vector<JSONObject> Reports() const {
        std::vector<JSONObject> reports;
        for (const TestServer::Request& request : server.Requests()) {
            if (request.path == REPORTS) reports.emplace_back(request.body);
        }
        return reports;
    }

    TestServer server;
    std::string messages;
};

TEST_F(Interstitials, APictureOfferOpensOnceShowsItsPictureAndATapOpensItsStorePage) {
    ASSERT_TRUE(RunUntil([] { return PromoteManager::Instance()->isInterstitialReady(); }));
    ASSERT_TRUE(ui::ShowInterstitial());
    // While one panel is open a second is refused, and the single "start" below shows that the
    // refusal sends no event.
    EXPECT_FALSE(ui::ShowInterstitial());
    ASSERT_TRUE(ui::InterstitialObject());
    EXPECT_EQ(ui::InterstitialObject()->name, "InterstitialPanelPic_L");
    EXPECT_EQ(messages, "start ");
    auto& panel = *ui::InterstitialObject()->GetInChildren<MoreGame::InterstitialPicPanel>();
    WebImage& picture = *ui::InterstitialObject()->GetInChildren<WebImage>();
    ASSERT_TRUE(RunUntil([&] { return picture.texture != nullptr; }));
    EXPECT_EQ(picture.texture->Width(), 300);

    // Clears the calls made while opening, so that the store address found below comes from the
    // tap.
    TakeCalls();
    panel.Download();
    RunSeconds(0.5);
    EXPECT_FALSE(ui::InterstitialObject());
    EXPECT_EQ(messages, "start stop ");
    // Only the beginning is compared, which leaves room for anything added after the address.
    EXPECT_THAT(TakeCalls(), testing::Contains(testing::StartsWith("1:https://store.example/pony")));

    RunSeconds(10.5);
    // Reports need not be there right after the tap, so the test waits for both before it reads
    // them. The first is for the showing and the second for the tap.
    ASSERT_TRUE(RunUntil([&] { return Reports().size() == 2; }));
    const std::vector<JSONObject> reports = Reports();
    EXPECT_EQ(reports[0].GetString("actionType"), "show");
    EXPECT_EQ(reports[1].GetString("actionType"), "click");
    for (const JSONObject& report : reports) {
        EXPECT_EQ(report.GetString("promoteAppId"), "p1");
        EXPECT_EQ(report.GetString("pictureId"), server.Url("/offer.png"));
        EXPECT_EQ(report.GetString("adShowType"), "inter");
        // A picture offer has no video, and the field is sent empty.
        EXPECT_EQ(report.GetString("videoId"), "");
    }
}

TEST_F(Interstitials, NoneOpensWithoutAReadyOffer) {
    // With no server to ask, no offer can become ready. The refusal is silent: not even a fail
    // event is sent.
    SettingReader::AssetObject()->PromotionServer.clear();
    EXPECT_FALSE(ui::ShowInterstitial());
    EXPECT_FALSE(ui::InterstitialObject());
    EXPECT_EQ(messages, "");
}

TEST_F(Interstitials, AVideoOfferPlaysItsVideoAndThenItsEndCard) {
    server.Route("/clip.mp4", {.body = MakeTestVideo(1)});
    // Replaces the fixture's picture offer before the test waits for one, so the panel opened
    // below is the video panel.
    server.Route(OFFER, {.body = R"({"act":1,"data":{"appLink":"https://store.example/pony","appName":"Pony",)"
                                 R"("appId":"p1","materialType":"vid","linkType":"store","appLaunchUrl":"",)"
                                 R"("videoJumpDelay":0,"isVideoSkip":false,"materials":{"vid":")" +
                                 server.Url("/clip.mp4") + R"(","name":"Pony","pic":"","desc":"Gallop"}}})"});
    ASSERT_TRUE(RunUntil([] { return PromoteManager::Instance()->isInterstitialReady(); }));
    ASSERT_TRUE(ui::ShowInterstitial());
    Node& panel = *ui::InterstitialObject();
    EXPECT_EQ(panel.name, "InterstitialPanelVid_L");
    auto& video = *panel.GetInChildren<VideoPlayer>();
    ASSERT_TRUE(RunUntil([&] { return video.IsPlaying(); }));
    // The offer says that its video cannot be skipped, so the skip button stays hidden.
    EXPECT_FALSE(panel.Find("~Skip")->IsActive());
    EXPECT_EQ(messages, "start ");
    // Its start silences the game, and the video with it, as every sound follows the listener.
    ASSERT_TRUE(audio::StartRecording());
    // Throws away the samples recorded so far, which may hold sound from before the silence.
    audio::TakeRecording();
    // Some sound has to be recorded before the next line, as the largest of no samples is
    // undefined.
    RunSeconds(0.3);
    EXPECT_LT(std::ranges::max(audio::TakeRecording()), 0.001f);

    RunSeconds(1.5);
    // The first stop comes when the video ends, while the panel is still open with its end card.
    EXPECT_EQ(messages, "start stop ");
    auto* card = panel.GetInChildren<MoreGame::FinalPanel>();
    ASSERT_TRUE(card);
    card->Close();
    RunFrames();
    EXPECT_FALSE(ui::InterstitialObject());
    // Closing the card sends a stop of its own, so one video panel gives a single start and two
    // stops. A listener must therefore bear a stop it has already had.
    EXPECT_EQ(messages, "start stop stop ");
    // The start had silenced the listener; by the time the panel is closed its full volume must be
    // back, or the game would stay mute.
    EXPECT_EQ(audio::ListenerVolume(), 1);
}

TEST_F(Interstitials, AVideoThatCannotPlayMovesOnToTheEndCard) {
    SettingReader::AssetObject()->PromotionServer.clear();
    // The offer is handed straight to Open, so a video that was never downloaded gets as far as
    // the player. The server has no route for its address.
    ASSERT_TRUE(ui::Open({.videoUrl = server.Url("/gone.mp4"), .gameName = "Pony", .packageName = "p1"}, true));
    RunFrames(3);
    // The failure is followed by the same stop as a finished video, and the panel stays open for
    // the end card.
    EXPECT_EQ(messages, "start fail stop ");
    ASSERT_TRUE(ui::InterstitialObject()->GetInChildren<MoreGame::FinalPanel>());
}

}  // namespace

/*
 * Takes the native advert page through its life: created over a list of mini games, given an
 * advert record by the host, tapped, and closed. A record is one string split at its # signs, and
 * what the page makes of it is read from its named parts, the calls to the host, the daily count
 * in the preferences and the requests that reach a local server. The page is reached through
 * NativeAdUI::Current(), which is empty again after closing.
 */
#include "engine/core/image.h"
#include "engine/core/prefs.h"
#include "engine/core/wallclock.h"
#include "engine/net/http.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "foundation/register.h"
#include "promotion/native_ad_ui.h"
#include "promotion/promotion_game.h"
#include "promotion/promotion_test.h"
#include "world/widgets/register.h"

namespace {

constexpr const char* LIST = "/getpromoinfo";

class NativeAd : public PromotionTest {
protected:
    // The narrow picture is a proper PNG 63 wide, yet the page turns it down as it does the
    // garbage. The second game of the list has no PromoUrl and still counts as an item.
    NativeAd() {
        RegisterFoundation();
        RegisterWorldWidgets();
        screen::Resize(1280, 720);
        server.Route("/ad.png", {.body = Image(300, 170).EncodePng()});
        server.Route("/icon.png", {.body = Image(96, 96).EncodePng()});
        server.Route("/narrow.png", {.body = Image(63, 100).EncodePng()});
        server.Route("/garbage.png", {.body = "<html>not a picture</html>"});
        server.Route(LIST, {.body = R"({"info":[{"FilePath":")" + server.Url("/icon.png") +
                                    R"(","Description":"Pony","Tag":"pony.game","PromoUrl":""},{"FilePath":")" +
                                    server.Url("/icon.png") + R"(","Description":"Kite","Tag":"kite.game"}]})"});
    }

    // Usable from Create() until the page closes, as Current() is null after that.
    static NativeAdUI& Page() { return *NativeAdUI::Current(); }
    static Node& Part(const std::string& name) { return *Page().Owner().Find("~" + name); }
    static std::string TextOf(const std::string& name) { return Part(name).Require<Text>().text; }
    // The fields are the id, one the tests leave unused, the description, the picture's address
    // and the title. Here ad7 goes into the reports, "Paint a rainbow" under TextDesc and "Rainbow
    // Stables" under TextTitle.
    std::string Record(const std::string& picture) const {
        return "ad7#unused#Paint a rainbow#" + server.Url(picture) + "#Rainbow Stables";
    }
    size_t Fetches(const std::string& path) const { return Count(server, path); }

    TestServer server;
};

TEST_F(NativeAd, ShowsTheHostsAdvertUnderTheMiniGamesCountsItAndReportsItsShowAndTaps) {
    SettingReader::AssetObject()->PromoInfoServer = server.Url();
    NativeAdUI::Create();
    RunFrames();
    EXPECT_FALSE(Part("Bottom").IsActive());
    EXPECT_FALSE(Part("BtnClose").IsActive());
    ASSERT_TRUE(RunUntil([] { return PromotionItemManager::Get()->TotalItemCount() == 2; }));
    // The close button appears after a delay, so it is checked as hidden right after creation and
    // as shown once that delay has passed.
    RunSeconds(NativeAdUI::CLOSE_DELAY_SECONDS);
    EXPECT_TRUE(Part("BtnClose").IsActive());
    EXPECT_EQ(Part("Content").ChildCount(), 3);

    TakeCalls();
    Page().ShowNativeAd(Record("/ad.png"));
    EXPECT_TRUE(Part("Bottom").IsActive());
    EXPECT_EQ(TextOf("TextTitle"), "Rainbow Stables");
    EXPECT_EQ(TextOf("TextDesc"), "Paint a rainbow");
    EXPECT_EQ(Part("BtnInstall").Find("Text")->Require<Text>().text, NativeAdUI::INSTALL_TEXT);
    auto& picture = Part("ImageAd").Require<RawImage>();
    ASSERT_TRUE(RunUntil([&] { return picture.texture != nullptr; }));
    EXPECT_EQ(picture.texture->Width(), 300);
    EXPECT_EQ(Fetches("/ad.png"), 1u);
    // Kept in a variable because the iterator found below points into this list.
    std::vector<TestServer::Request> sent = server.Requests();
    const auto asked = std::ranges::find(sent, "/ad.png", &TestServer::Request::path);
    ASSERT_NE(asked, sent.end());
    // Under HTTP, identity asks for the body without compression.
    EXPECT_EQ(asked->headers["accept-encoding"], "identity");
    Page().OnClickInstall();
    Page().OnClickLargeInstall();
    // The order is exact: one report of the show, then one for each of the two install taps, with
    // the record's id behind the number.
    EXPECT_THAT(TakeCalls(), testing::ElementsAre("3007:ad7", "3004:ad7", "3004:ad7"));

    // Two adverts on one day count 2, and the next day starts again.
    EXPECT_EQ(NativeAdUI::GetOppoNativeAdDailyDisplayCount(), 1);
    Page().ShowNativeAd(Record("/ad.png"));
    EXPECT_EQ(NativeAdUI::GetOppoNativeAdDailyDisplayCount(), 2);
    // The count is stored under a key made from the local date, with month and day padded to two
    // digits, so month 3 is written 03. A new day means a new key, which is why the count restarts
    // without being cleared.
    const LocalTime today = wallclock::ToLocal(wallclock::Now());
    EXPECT_EQ(prefs::GetInt(
                  fmt::format("OppoNativeAdDailyDisplayCount{:04}-{:02}-{:02}", today.year, today.month, today.day)),
              2);
    wallclock::SetVirtual(wallclock::Now() + 24 * 3600);
    Page().ShowNativeAd(Record("/ad.png"));
    EXPECT_EQ(NativeAdUI::GetOppoNativeAdDailyDisplayCount(), 1);

    // Every game of the list can come up at random, the last one too.
    Page().OnClickMore();
    EXPECT_FALSE(Part("BtnMore").IsActive());
    EXPECT_TRUE(Part("BtnNavigateToRandomGame").IsActive());
    TakeCalls();
    // If the two games are equally likely, 40 taps miss the last one about once in 2 to the power
    // of 40 runs, so a miss points to the choice and not to luck.
    for (int tap = 0; tap < 40; ++tap) Page().OnClickNavigateToRandomGame();
    const std::vector<std::string> opened = TakeCalls();
    EXPECT_THAT(opened, testing::Each(testing::AnyOf("3003:pony.game", "3003:kite.game")));
    EXPECT_THAT(opened, testing::Contains("3003:kite.game"));

    Page().OnClickClose();
    RunFrames();
    EXPECT_FALSE(NativeAdUI::Current());
}

TEST_F(NativeAd, ARecordWithoutAnIdOrAPictureShowsNothingAndReportsNothing) {
    NativeAdUI::Create();
    RunFrames();
    TakeCalls();
    // The records run from empty, through ones cut off before the picture, to an empty id with a
    // picture and five empty fields. Having enough # signs is therefore not enough: the id and the
    // picture must have content.
    for (const std::string& record : {std::string(), std::string("ad7"), std::string("ad7#x#words"),
                                      "#x#words#" + server.Url("/ad.png") + "#Title", std::string("####")}) {
        Page().ShowNativeAd(record);
        EXPECT_FALSE(Part("Bottom").IsActive()) << record;
    }
    EXPECT_THAT(TakeCalls(), testing::IsEmpty());
    // A refused record must not use up one of the day's shows either.
    EXPECT_EQ(NativeAdUI::GetOppoNativeAdDailyDisplayCount(), 0);
    // A record short of its title still shows its picture.
    Page().ShowNativeAd("ad8#x#words#" + server.Url("/ad.png"));
    EXPECT_TRUE(Part("Bottom").IsActive());
    EXPECT_EQ(TextOf("TextTitle"), "");
    EXPECT_TRUE(RunUntil([] { return Part("ImageAd").Require<RawImage>().texture != nullptr; }));
}

TEST_F(NativeAd, APictureThatFailsIsTriedFourTimesAndOneThatIsNotThereOnce) {
    NativeAdUI::Create();
    RunFrames();
    // A reply that arrives but gives no usable picture is fetched four times in all, the first try
    // included. A missing address is given up after one, and a good picture is not fetched again.
    const std::pair<const char*, size_t> cases[] = {
        {"/narrow.png", 4}, {"/garbage.png", 4}, {"/missing.png", 1}, {"/ad.png", 1}};
    for (const auto& [path, tries] : cases) {
        Page().ShowNativeAd(Record(path));
        EXPECT_TRUE(RunUntil([&, path = path, tries = tries] { return Fetches(path) == tries; })) << path;
        // The wait above ends as soon as the count is reached, so a further try would slip past
        // it. Letting the open request finish and running ten more frames gives such a try time to
        // show up.
        ASSERT_TRUE(RunUntil([] { return http::ActiveCount() == 0; }));
        RunFrames(10);
        EXPECT_EQ(Fetches(path), tries) << path;
    }
    EXPECT_EQ(Part("ImageAd").Require<RawImage>().texture->Width(), 300);
}

TEST_F(NativeAd, ASilentServerHoldsNoFrameAndWithNoServerNothingIsAsked) {
    // Compared with a starting value, since the total may already include requests from earlier
    // tests.
    const int sentBefore = http::TotalCount();
    NativeAdUI::Create();
    // Goes past the moment at which the first list request would fall due.
    RunSeconds(PromotionItemManager::FIRST_REQUEST_SECONDS + 1);
    EXPECT_EQ(http::TotalCount(), sentBefore);

    server.Stall("/slow.png");
    Page().ShowNativeAd(Record("/slow.png"));
    ASSERT_TRUE(RunUntil([&] { return Fetches("/slow.png") == 1; }));
    const auto started = std::chrono::steady_clock::now();
    RunFrames(60);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    // If the frames took longer than the image's time-out, the request may rightly be gone, so
    // nothing is checked.
    if (took.count() < NativeAdUI::IMAGE_TIMEOUT_SECONDS) {
        EXPECT_EQ(http::ActiveCount(), 1);
    }
    // Closed meanwhile, the page takes its request with it.
    Page().OnClickClose();
    // Closing takes effect over the next frames, and the request ends with the page.
    RunFrames(2);
    EXPECT_EQ(http::ActiveCount(), 0);
}

}  // namespace

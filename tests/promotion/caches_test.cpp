/*
 * Checks what the promotion client keeps on disk: pictures with their index in the prefs, the
 * videos of offers, and pictures read from the host's own cache. Most tests serve the files from a
 * TestServer and count its requests, which tells a cached answer from a new download. GetTexture
 * answers at once, with nothing while a picture is still to come, so the tests ask again through
 * RunUntil. InitDict reads the index back, as at a new start.
 */
#include <filesystem>

#include "engine/core/folders.h"
#include "engine/core/image.h"
#include "engine/core/prefs.h"
#include "engine/core/wallclock.h"
#include "engine/net/http.h"
#include "engine/render/texture.h"
#include "promotion/native_cached_file.h"
#include "promotion/promotion_test.h"
#include "support/test_video.h"

namespace {

using MoreGame::PromoteManager;

constexpr const char* OFFER = "/promote_app/cross/ad_info/v1";

// The address is pasted into the JSON as it stands, so it must hold no quote or backslash.
std::string VideoOffer(const std::string& video) {
    return R"({"act":1,"data":{"appLink":"l","appName":"Pony","appId":"p1","materialType":"vid","linkType":"store",)"
           R"("appLaunchUrl":"pony://","videoJumpDelay":3,"isVideoSkip":1,"materials":{"vid":")" +
           video + R"(","name":"Pony","pic":"","desc":"Gallop"}}})";
}

using Caches = PromotionTest;

TEST_F(Caches, APictureIsDownloadedOnceAndThenComesFromItsFile) {
    TestServer server;
    // Two addresses end in the same file name but serve different widths, so a mix-up of their
    // files would show. The third picture, at 64 by 64, is too small to be taken, while 65 by 65
    // passes.
    server.Route("/a/icon.png", {.body = Image(65, 65).EncodePng()});
    server.Route("/b/icon.png", {.body = Image(80, 40).EncodePng()});
    server.Route("/small.png", {.body = Image(64, 64).EncodePng()});
    PromoteManager& client = Client();
    // Held, or a download could be over before the second ask, which then rightly has the picture.
    server.Hold();
    for (const char* path : {"/a/icon.png", "/b/icon.png", "/small.png"}) {
        EXPECT_FALSE(client.GetTexture(server.Url(path)));
        // The second ask comes while the first download is still held and must join it: six asks
        // in all make three requests.
        EXPECT_FALSE(client.GetTexture(server.Url(path)));
    }
    ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == 3; }));
    server.Release();
    ASSERT_TRUE(RunUntil([&] { return client.GetTexture(server.Url("/b/icon.png")) != nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return client.GetTexture(server.Url("/a/icon.png")) != nullptr; }));
    EXPECT_EQ(client.GetTexture(server.Url("/a/icon.png"))->Width(), 65);
    EXPECT_EQ(client.GetTexture(server.Url("/b/icon.png"))->Width(), 80);
    // With no download left running, the small picture has had its chance, so its absence below
    // means it was turned down and not that it was late.
    ASSERT_TRUE(RunUntil([] { return http::ActiveCount() == 0; }));
    RunFrames(2);
    EXPECT_FALSE(client.GetTexture(server.Url("/small.png")));
    EXPECT_EQ(server.Requests().size(), 3u);

    // Writing the index out and reading it back stands for a restart. The picture must then come
    // from its file, as the request count stays at 3.
    client.SaveDict();
    client.InitDict();
    EXPECT_EQ(client.GetTexture(server.Url("/b/icon.png"))->Width(), 80);
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(Caches, TheIndexForgetsLinesThatNameNoFile) {
    const Path kept = folder.path / "kept.png";
    files::Write(kept, Image(70, 70).EncodePng());
    // The index has one line per picture, the address and its file with a bar between. Of these
    // three lines only the first names an existing file: the second file was never written, and
    // the third line has too many fields.
    prefs::SetString(PromoteManager::CACHE_KEY, "http://x/kept.png|" + kept.string() + "\nhttp://x/gone.png|" +
                                                    (folder.path / "gone.png").string() + "\na|b|c\n");
    Client().InitDict();
    // InitDict also writes the shortened index back to the prefs, so dropped lines do not return
    // at the next start.
    EXPECT_EQ(prefs::GetString(PromoteManager::CACHE_KEY), "http://x/kept.png|" + kept.string() + "\n");
    EXPECT_EQ(Client().GetTexture("http://x/kept.png")->Width(), 70);
}

TEST_F(Caches, AStalePictureIsFetchedAgainAndAFreshOneIsLeftAlone) {
    TestServer server;
    std::string index;
    // The ages lie on either side of one day: 25 hours is stale, 23 is fresh.
    for (const auto& [name, hours] : {std::pair{"old.png", 25}, std::pair{"new.png", 23}}) {
        server.Route(std::string("/") + name, {.body = Image(70, 70).EncodePng()});
        const Path file = folder.path / name;
        files::Write(file, Image(70, 70).EncodePng());
        // The date is set after the file is written, as writing would date it to the present.
        std::filesystem::last_write_time(file,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(hours));
        index += server.Url(std::string("/") + name) + "|" + file.string() + "\n";
    }
    prefs::SetString(PromoteManager::CACHE_KEY, index);
    PromoteManager& client = Client();
    client.InitDict();
    std::vector<std::string> fetched;
    for (const char* path : {"/old.png", "/new.png"}) {
        client.StartRoutine(client.RequestImage(
            server.Url(path), [&](const auto&, const std::string& address) { fetched.push_back(address); }));
    }
    ASSERT_TRUE(RunUntil([&] { return !fetched.empty(); }));
    // The extra frames give a wrong fetch of the fresh picture time to show up.
    RunFrames(10);
    EXPECT_THAT(fetched, testing::ElementsAre(server.Url("/old.png")));
    // Counted before the GetTexture calls below, because asking for a stale picture starts a fetch
    // of its own.
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_FALSE(client.GetTexture(server.Url("/old.png")));
    EXPECT_TRUE(client.GetTexture(server.Url("/new.png")));
}

TEST_F(Caches, APicturesAgeIsCountedOnTheGamesClockWhateverDayItSays) {
    TestServer server;
    server.Route("/icon.png", {.body = Image(70, 70).EncodePng()});
    const std::string url = server.Url("/icon.png");
    // The game's clock runs 100 days ahead. A file left with the system's date would look 100 days
    // old and be fetched again, so the single request below shows that the picture was dated by
    // the game's clock.
    const double written = wallclock::Now() + 100 * 24 * 3600.0;
    wallclock::SetVirtual(written);
    PromoteManager& client = Client();
    EXPECT_FALSE(client.GetTexture(url));
    ASSERT_TRUE(RunUntil([&] { return client.GetTexture(url) != nullptr; }));
    RunFrames(10);
    EXPECT_EQ(Count(server, "/icon.png"), 1u);

    struct Case {
        double hoursAfterWriting;
        bool fresh;
    };
    // Each stale ask fetches the picture again, which dates it anew.
    for (const Case& each : {Case{23, true}, Case{25, false}, Case{-1, false}}) {
        SCOPED_TRACE(each.hoursAfterWriting);
        const size_t before = Count(server, "/icon.png");
        // Read again in each round, because the stale round before has replaced the file and its
        // date.
        const double dated = *files::WrittenAt(folders::Data() / "more_game" / PromoteManager::ImageFileName(url));
        wallclock::SetVirtual(dated + each.hoursAfterWriting * 3600);
        EXPECT_EQ(client.GetTexture(url) != nullptr, each.fresh);
        // A stale picture has to arrive again before its request is counted; a fresh one is there
        // at once.
        ASSERT_TRUE(RunUntil([&] { return client.GetTexture(url) != nullptr; }));
        EXPECT_EQ(Count(server, "/icon.png"), before + (each.fresh ? 0 : 1));
    }
}

TEST_F(Caches, FileNamesKeepAddressesApartAndStayInsideTheirFolder) {
    EXPECT_NE(PromoteManager::ImageFileName("http://a/icon.png"), PromoteManager::ImageFileName("http://b/icon.png"));
    EXPECT_TRUE(PromoteManager::ImageFileName("http://a/icon.png").ends_with("_icon.png"));
    // The last part of an address goes into the file name only when it is a plain name. Two dots,
    // an encoded slash, nothing at all or a leading dot leave just the hash, which cannot lead out
    // of the folder.
    for (const char* hostile : {"http://a/..", "http://a/x%2F..%2Fprefs", "http://a/", "http://a/.hidden"}) {
        EXPECT_EQ(PromoteManager::ImageFileName(hostile), std::to_string(PromoteManager::HashText(hostile)));
    }
    // Exact values are pinned because the hash is part of file names: with another result, a video
    // saved earlier under its hash would no longer be found.
    EXPECT_EQ(PromoteManager::HashText(""), 371857150);
    EXPECT_EQ(PromoteManager::HashText("abc"), 1099313834);
    EXPECT_TRUE(PromoteManager::GetVideoShortLocalPath("http://a/clip.mp4").ends_with(".mp4"));
    // Without an extension in the address, the name is the bare hash.
    EXPECT_EQ(PromoteManager::GetVideoShortLocalPath("http://a/clip"),
              "more_game/video/" + std::to_string(PromoteManager::HashText("http://a/clip")));
}

TEST_F(Caches, TheHostsPictureCacheIsReadUnderTheMd5OfTheAddress) {
    using MoreGame::NativeCachedFile;
    const std::string url = "http://x/pony.png";
    EXPECT_EQ(NativeCachedFile::GetPicassoKey("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_FALSE(NativeCachedFile::GetPicassoTexture(url));
    EXPECT_THAT(Logged(LogLevel::Info), testing::Contains("File not in picasso cache: " + url));

    std::filesystem::create_directories(NativeCachedFile::PICASSO_ROOT());
    // The cached picture lies under the key of its address with ".1" added.
    files::Write(NativeCachedFile::PICASSO_ROOT() + NativeCachedFile::GetPicassoKey(url) + ".1",
                 Image(70, 30).EncodePng());
    const auto picture = NativeCachedFile::GetPicassoTexture(url);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 70);
    // The first texture is still held here, so a different pointer proves that each call made a
    // new one.
    EXPECT_NE(NativeCachedFile::GetPicassoTexture(url), picture);
    EXPECT_FALSE(NativeCachedFile::GetPicassoTexture(""));
}

TEST_F(Caches, AVideoOfferIsReadyOnceItsWholeVideoIsCachedAndStaysSoAfterARestart) {
    TestServer server;
    const std::string video = MakeTestVideo(1);
    server.Route("/clip.mp4", {.body = video});
    server.Route(OFFER, {.body = VideoOffer(server.Url("/clip.mp4"))});
    UseServer(server);
    PromoteManager& client = Client();
    // The offer is queued as soon as its reply is read; it counts as ready only once its video is
    // there too.
    ASSERT_TRUE(RunUntil([&] { return client.QueuedInterstitialCount() == 1; }));
    ASSERT_TRUE(RunUntil([&] { return client.isInterstitialReady(); }));
    const Path path = PromoteManager::GetVideoFullLocalPath(server.Url("/clip.mp4"));
    // Comparing all the bytes shows that the file is whole, not merely present.
    EXPECT_EQ(files::Read(path), video);
    EXPECT_TRUE(client.isIntertitialVideo());
    EXPECT_EQ(client.currentInterstitial()->materialsVid.desc, "Gallop");
}

TEST_F(Caches, AVideoCutShortIsNeverTakenForACachedOne) {
    TestServer server;
    const std::string video = MakeTestVideo(1);
    // The server stops halfway through the body, so the client gets a good beginning without its
    // end.
    server.Route("/clip.mp4", {.body = video, .cutAfter = video.size() / 2});
    server.Route(OFFER, {.body = VideoOffer(server.Url("/clip.mp4"))});
    UseServer(server);
    PromoteManager& client = Client();
    ASSERT_TRUE(RunUntil([&] { return Count(server, "/clip.mp4") == 1; }));
    // The request has been seen but its transfer may still be running, so some frames pass before
    // the checks that nothing was kept.
    RunFrames(30);
    EXPECT_FALSE(client.isInterstitialReady());
    EXPECT_FALSE(files::Exists(PromoteManager::GetVideoFullLocalPath(server.Url("/clip.mp4"))));
}

TEST_F(Caches, OnlyWebAddressesAreFetched) {
    const Path secret = folder.path / "secret.mp4";
    // The file really exists, so only the kind of its address can keep it from being copied into
    // the cache.
    files::Write(secret, std::string(100, 'x'));
    TestServer server;
    server.Route(OFFER, {.body = VideoOffer("file://" + secret.string())});
    UseServer(server);
    ASSERT_TRUE(RunUntil([&] { return Client().QueuedInterstitialCount() == 1; }));
    RunFrames(30);
    EXPECT_FALSE(Client().isInterstitialReady());
    EXPECT_FALSE(files::Exists(PromoteManager::GetVideoFullLocalPath("file://" + secret.string())));
}

TEST_F(Caches, AnOfferWhoseVideoNeverArrivesIsDroppedAfterItsTries) {
    TestServer server;
    server.Route(OFFER, {.body = VideoOffer(server.Url("/missing.mp4"))});
    UseServer(server);
    PromoteManager& client = Client();
    ASSERT_TRUE(RunUntil([&] { return client.QueuedInterstitialCount() == 1; }));
    // Cleared once the offer is queued, so that no new offer can fill the queue again and hide
    // that this one was dropped.
    SettingReader::AssetObject()->PromotionServer.clear();
    // The frames after each ask let a try at the missing video fail. Four asks go by with the
    // offer not ready, and after the fifth it is gone from the queue.
    for (int pass = 0; pass < 4; ++pass) {
        EXPECT_FALSE(client.isInterstitialReady());
        RunFrames(5);
    }
    EXPECT_FALSE(client.isInterstitialReady());
    EXPECT_EQ(client.QueuedInterstitialCount(), 0u);
    EXPECT_FALSE(client.currentInterstitial());
}

}  // namespace

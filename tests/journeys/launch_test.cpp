/*
 * Starts the whole program and follows it from the launch scene to the room, or to the failure
 * message. Tests prepare host answers, settings, package or stored files first, because the game
 * reads them as it starts; the first wait then sets it going. Those about a later start play the
 * earlier ones through EarlierRun, and what these leave in the data folder and the preferences
 * carries over. The last tests deal with the log and the console.
 */
#include "engine/core/frame.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "playtest/steps.h"
#include "promotion/promote_manager.h"
#include "shell/native/qv_utils.h"

using testing::Contains;
using testing::Field;
using testing::HasSubstr;

namespace {

class Launch : public Journey {
protected:
    /// Plays from a copy of the package, which the test may change, and answers where that is.
    Path OwnPackage() {
        // The copy lies in the test's own folder, so that changed or removed files do not reach
        // the package that other tests use. It has to be made before the game starts.
        player.setup.packageFolder = folder.path / "package";
        std::filesystem::copy(BuildFolder() / "package", player.setup.packageFolder,
                              std::filesystem::copy_options::recursive);
        return player.setup.packageFolder;
    }

    std::string TextAt(const Target& target) { return player.Until(target).node->Require<Text>().text; }

    void TapCorners(std::string_view corners) {
        // Each corner is two letters, L or R and then B or T, and is tapped 3 units in from the
        // edges of a 1280 by 720 screen. The origin is at the bottom left, so LT becomes 3,717 and
        // RB becomes 1277,3.
        for (const std::string& corner : text::Split(corners, " ")) {
            player.Tap(fmt::format("{},{}", corner[0] == 'L' ? 3 : 1277, corner[1] == 'B' ? 3 : 717));
        }
    }
};

}  // namespace

TEST_F(Launch, AFirstStartRunsTheBarForThreeSecondsAndEndsInTheRoom) {
    // Answers the question for the language, which decides between the English and the Chinese
    // panel.
    player.HostAnswer(1402, "english");
    player.Until("@LaunchSceneScript");
    const double shownAt = frame::Time();
    EXPECT_EQ(TextAt("LoadingText_EN"), "Loading...");
    EXPECT_EQ(TextAt("CopyRightText"), "");
    EXPECT_EQ(player.Count("Panel_CN") + player.Count("HealthText") + player.Count("ChannelSplash"), 0);
    const Spot runner = player.Until("Loading_EN");
    const float startX = runner.Screen().x;

    // Just short of the three seconds: the bar is already full and the runner has gone its 600
    // units, but the scene has not changed yet.
    player.Wait(2.95);
    EXPECT_EQ(player.Field("@Slider", "value").AsFloat(), 1);
    EXPECT_NEAR(runner.Screen().x - startX, 600, 1);
    player.UntilScene("Game");
    EXPECT_NEAR(frame::Time() - shownAt, 3, 0.05);

    // What belongs to the launch goes with its scene, while the application object lives on in the
    // room.
    EXPECT_EQ(player.Count("@LaunchSceneScript") + player.Count("@QVSound2D"), 0);
    EXPECT_EQ(player.Count("@QVApplication"), 1);
    EXPECT_EQ(CountSounds(player.TakeSounds(), "startup/title"), 1);
    EXPECT_THAT(player.TakeHostCalls(), testing::IsSupersetOf({HostCall{136, "2"}, HostCall{14, ""}}));
    EXPECT_EQ(player.Pref("FirstLaunched"), Value(1));
    EXPECT_TRUE(player.Pref("SecondLaunched").IsNull());
    EXPECT_TRUE(QVUtils::IsFirstRunAfterInstall());
    EXPECT_TRUE(QVUtils::IsUseNewAndroidAdRule());
}

TEST_F(Launch, ASecondStartKnowsThatItIsOne) {
    // The first start is killed as soon as the launch scene is up, and must still count as the
    // first one.
    EarlierRun([&] { player.Until("@LaunchSceneScript"); }, Ending::Killed);
    player.UntilScene("Game");
    EXPECT_EQ(player.Pref("SecondLaunched"), Value(1));
    EXPECT_FALSE(QVUtils::IsFirstRunAfterInstall());
}

TEST_F(Launch, InChineseItShowsTheNoticesThatTheSettingsAskFor) {
    files::Write(OwnPackage() / "settingasset.json", R"({"showHealthNotice": true, "showYuvexGameCode": true})");
    player.HostAnswer(1402, "chinese");
    EXPECT_THAT(TextAt("LoadingText_CN"), HasSubstr("加载中"));
    EXPECT_THAT(TextAt("CopyRightText"), HasSubstr("著作权人"));
    EXPECT_EQ(player.Count("HealthText"), 1);
    EXPECT_EQ(player.Count("Panel_EN"), 0);
}

TEST_F(Launch, OneChannelHasASplashOfItsOwn) {
    player.HostAnswer(126, "HUAWEI");
    player.Until("ChannelSplash");
    EXPECT_EQ(player.Count("Logo_EN") + player.Count("Logo_CN") + player.Count("CopyRightText"), 0);
}

TEST_F(Launch, APackageWithoutItsManifestEndsInAMessage) {
    std::filesystem::remove(OwnPackage() / "AssetBundle/mainapp/AssetBundle");
    player.HostAnswer(1402, "english");
    EXPECT_THAT(TextAt("Advice"), HasSubstr("install the game again"));
    EXPECT_THAT(player.TakeLog(), Contains(Field(&LogEntry::text, HasSubstr("[AssetBundleError] - "))));
    // Longer than the three seconds of the bar, so a launch that went on in spite of the message
    // would have reached the room by now.
    player.Wait(4);
    EXPECT_FALSE(scenes::IsLoaded("Game"));
    player.Tap("!LaunchFailure.Quit");
    EXPECT_TRUE(player.HasQuit());
}

TEST_F(Launch, ADamagedBundleInTheStoreCostsOneStartOnly) {
    EarlierRun([&] { player.Until("@LaunchSceneScript"); });
    // The earlier run has filled the store; now one of its bundles is no longer readable as a
    // bundle.
    files::Write(DataFolder() / "AssetBundle/mainapp/mainapp/launch/launch.bundle", "hay");
    // This start fails on the damaged bundle, and the next one has to recover without help.
    EarlierRun([&] { player.Until("@LaunchFailure"); });
    player.UntilScene("Game");
}

TEST_F(Launch, AStoreNewerThanThePackageThatCannotLaunchIsReplacedAtTheNextStart) {
    EarlierRun([&] { player.Until("@LaunchSceneScript"); });
    const Path stored = DataFolder() / "AssetBundle/mainapp";
    Value manifest = Value::FromJson(*files::Read(stored / "ResourcesManifest.cfg"));
    // One version above the package's, so a comparison of versions alone would go on choosing the
    // store, broken bundle and all.
    manifest.Set("Version", manifest["Version"].AsInt64() + 1);
    files::Write(stored / "ResourcesManifest.cfg", manifest.ToJson());
    files::Write(stored / "mainapp/launch/launch.bundle", "hay");
    // The failed start is what lets the next one fall back on the older package.
    EarlierRun([&] { player.Until("@LaunchFailure"); });
    player.UntilScene("Game");
}

TEST_F(Launch, TheLogFallsSilentUntilItsCornersAreTapped) {
    // Lets the game's own setting decide about the log, which the tests otherwise keep on.
    player.setup.keepLog = false;
    player.Until("@LaunchSceneScript");
    EXPECT_THAT(player.TakeLog(), Contains(Field(&LogEntry::text, "SettingAsset中日志已关闭，需要调试请打开！！")));
    EXPECT_FALSE(logs::IsEnabled());
    // The promotion client's lines follow the log's own switch from now on.
    EXPECT_TRUE(MoreGame::PromoteManager::isPromoteLogEnabled);
    // The order of the corners matters as well as the corners themselves; the console has a
    // sequence of its own.
    TapCorners("LT RB LB RT LB");
    EXPECT_TRUE(logs::IsEnabled());
}

TEST_F(Launch, TheConsolesCornersOpenItAndTheLogAndTheSameCornersCloseBoth) {
    files::Write(OwnPackage() / "settingasset.json", R"({"IsLogEnabled": true})");
    player.setup.keepLog = false;
    player.Until("@LaunchSceneScript");
    TapCorners("RT LB RB LT RB");
    // Another program on this machine may hold the port; the console says either way.
    EXPECT_THAT(player.TakeLog(), Contains(Field(&LogEntry::text, HasSubstr("55055"))));
    // The sequence works as a switch: the first round opened the console and turned the log on,
    // the second turns the log off again.
    TapCorners("RT LB RB LT RB");
    EXPECT_FALSE(logs::IsEnabled());
}

TEST_F(Launch, TheLaunchsOwnErrorOpensNoConsoleAndAMadeOneOpensAtTheNextError) {
    constexpr const char* CONSOLE = "@EngineToolBag::WhoIsYourDaddy::Daddy";
    player.UntilScene("Game");
    player.Until("!World.StartGame");
    // Makes sure that there was an error to react to, since otherwise the missing console would
    // prove nothing.
    EXPECT_THAT(player.TakeLog(), Contains(Field(&LogEntry::level, LogLevel::Error)));
    EXPECT_EQ(player.Count(CONSOLE) + player.Count("@ConsoleLogWindow"), 0);

    player.Show("console");
    player.TapWith(8, "640,360");
    EXPECT_FALSE(player.Field(CONSOLE, "isOpen").AsBool()) << "the game takes one finger only";
    // A message that is not in the expected form causes an error, and the console made by Show
    // opens at it.
    player.HostSend("not#$#a#$#number");
    EXPECT_TRUE(player.Field(CONSOLE, "isOpen").AsBool());
    player.Tap("!World.StartGame");
    player.Wait(1);
    // The button is still there, so the tap ended at the console and did not start the game.
    EXPECT_EQ(player.Count("!World.StartGame"), 1) << "the console covers the game";
}

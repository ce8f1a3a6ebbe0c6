/*
 * Runs the newer native bridges for Android, iOS, the web and the desktop editor against the
 * desktop host, and compares what they ask of it, what they answer and how they take its messages.
 * A bridge's calls land in the host's record, which TakeCalls reads and empties, while
 * host::SetAnswer fixes a reply beforehand. Messages come back as text, either straight into
 * Native_Callback or, when the host itself sends them during a frame, through NewerBridgeReceiver.
 * The editor's bridge is the exception that works without the host.
 */
#include "engine/audio/audio.h"
#include "engine/core/app.h"
#include "engine/core/folders.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "host/register.h"
#include "host/screens/host_screen.h"
#include "shell/capture/zq_capture_helper.h"
#include "shell/native/zq_native_android.h"
#include "shell/native/zq_native_editor.h"
#include "shell/native/zq_native_h5.h"
#include "shell/native/zq_native_ios.h"
#include "shell/shell_test.h"
#include "world/register.h"

namespace {

using ZQNative::Core::GDPRConsentStatus;
using ZQNative::Core::INative;
using ZQNative::Core::ZQNative_Android;
using ZQNative::Core::ZQNative_Editor;
using ZQNative::Core::ZQNative_H5;
using ZQNative::Core::ZQNative_IOS;
using AnyBridge = ZQNative::Core::ZQNative;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Hands the host's messages to a newer bridge as well, as an application that uses one would.
struct NewerBridgeReceiver : Component {
    static void Describe(Type<NewerBridgeReceiver>& type) {
        // Registered under its name because the host addresses its messages by that name, not by a
        // pointer.
        type.Action("Native_Callback", &NewerBridgeReceiver::Native_Callback);
    }
    void Native_Callback(const std::string& message) { bridge->Native_Callback(message); }

    // Not owned. It must point to a living bridge before any frame in which the host may answer.
    INative* bridge = nullptr;
};

struct Platform {
    const char* name;
    // Makes a fresh bridge for each pass, so no callback or state carries over from one platform
    // to the next.
    std::function<std::unique_ptr<AnyBridge>()> make;
    /// The names of its host functions begin so.
    const char* prefix;
    // The ending of the function that returns a string, which Android spells differently from the
    // other two.
    const char* askName;
};

const Platform HOSTED[] = {
    {"Android", [] { return std::make_unique<ZQNative_Android>(); }, "android_callaction_", "retstring"},
    {"iOS", [] { return std::make_unique<ZQNative_IOS>(); }, "ios_callaction_", "retstr"},
    {"web", [] { return std::make_unique<ZQNative_H5>(); }, "h5_callaction_", "retstr"},
};

class NewerBridge : public ShellTest {
protected:
    NewerBridge() {
        // For the host's own screens.
        RegisterHost();
        RegisterWorld();
        RegisterComponents<NewerBridgeReceiver>();
        // Sits on the application's own node, where the host's messages arrive.
        receiver = application->Owner().Add<NewerBridgeReceiver>();
    }

    static void AnswerTheHostsQuestion(bool yes) {
        HostScreen* question = scenes::Find<HostScreen>();
        // A failed ASSERT leaves only this helper, not the test that called it; the test then
        // fails on its missing answer.
        ASSERT_TRUE(question);
        yes ? question->Accept() : question->Decline();
    }

    Ref<NewerBridgeReceiver> receiver;
};

}  // namespace

TEST_F(NewerBridge, EachPlatformsBridgeIsAnsweredByTheDesktopHostUnderItsOwnNames) {
    for (const Platform& platform : HOSTED) {
        const std::unique_ptr<AnyBridge> bridge = platform.make();
        receiver->bridge = bridge.get();
        const std::string prefix = platform.prefix;
        // Empties the record, so that the list compared below holds this bridge's calls alone.
        TakeCalls();

        EXPECT_EQ(bridge->CallAction_Retstr(126), "GOOGLE_PLAY") << platform.name;
        EXPECT_EQ(host::LastEntryPoint(), prefix + platform.askName);
        bridge->HideBanner();
        EXPECT_EQ(host::LastEntryPoint(), prefix + "void");

        std::vector<std::pair<int, std::string>> answers;
        // Action 3 is sent to the host with the text, while 5 is the tag that must come back with
        // the answer. The record shows only the action and its value, as in 3:Ready?|Go.
        bridge->CallAction_Void_Callback(3, 5, "Ready?|Go",
                                         [&](int tag, const std::string& value) { answers.emplace_back(tag, value); });
        EXPECT_EQ(host::LastEntryPoint(), prefix + "void_callback");
        EXPECT_THAT(TakeCalls(), ElementsAre("126:", "13:", "3:Ready?|Go")) << platform.name;
        RunFrames();
        AnswerTheHostsQuestion(true);
        // The answer may take some frames to arrive; the limit of 60 turns a lost one into a
        // failure instead of an endless loop.
        for (int frame = 0; frame < 60 && answers.empty(); ++frame) RunFrames();
        EXPECT_THAT(answers, ElementsAre(std::pair(5, std::string("Y")))) << platform.name;
        // Lets the answered question finish while its bridge still lives, so that the next pass
        // cannot find the old screen.
        RunSeconds(1);
    }
}

TEST_F(NewerBridge, TheDesktopsOwnBridgeNeedsNoHost) {
    // Set before the questions, since action 33 answers with a device type taken from the screen's
    // size.
    screen::Resize(1125, 2436);
    ZQNative_Editor editor;
    TakeCalls();
    EXPECT_EQ(editor.CallAction_Retstr(126), "unknown");
    EXPECT_EQ(editor.CallAction_Retstr(32), "0");
    EXPECT_EQ(editor.CallAction_Retstr(33), "iPhoneX");
    editor.ShowMessageBox("Hi", "there");
    editor.PlayGetFreeRewardVideo("coins");
    EXPECT_EQ(editor.GetLastRewardVideoLockKey(), "coins");
    editor.AddLocalNotification("Come back", 60, true, "notifi.mp3");
    // Neither the questions nor the message box, video and notification above may have reached the
    // host.
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THAT(Logged(LogLevel::Info), testing::Contains("AddLocalNotification:Come back|60|1|notifi.mp3"));

    bool gifted = false;
    editor.OnHuaWeiGiftCodeSuccessed.Add([&] { gifted = true; });
    editor.OpenHuaWeiGiftCode();
    EXPECT_TRUE(gifted);

    // Ready only after its first five seconds, and then in turns of five seconds.
    EXPECT_FALSE(editor.IsGetFreeRewardVideoReady());
    // At 5.2 and 7.2 seconds the video is ready, at 10.7 the next turn has begun and it is not.
    // Passing true gives false even within a ready turn.
    RunSeconds(5.2);
    EXPECT_TRUE(editor.IsGetFreeRewardVideoReady());
    EXPECT_FALSE(editor.IsGetFreeRewardVideoReady(true));
    RunSeconds(2);
    EXPECT_TRUE(editor.IsGetFreeRewardVideoReady());
    RunSeconds(3.5);
    EXPECT_FALSE(editor.IsGetFreeRewardVideoReady());
}

TEST_F(NewerBridge, TheDesktopsOwnBridgeKeepsItsAlbumInThePlayersData) {
    screen::Resize(64, 48);
    Node::Create("Eye").Add<Camera>().main = true;
    ZQNative_Editor editor;
    // There is nothing to save until ZQCaptureHelper has captured a screen, so the first attempt
    // must come back empty.
    EXPECT_FALSE(editor.SaveLastScreenshotToSystemAlbum("Pictures"));
    ZQCaptureHelper::CaptureScreen();
    const std::optional<Path> file = editor.SaveLastScreenshotToSystemAlbum("Pictures");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->parent_path(), folders::Data() / "AlbumTest");
    // The width of 64 is that of the resized screen, which shows that the saved file holds the
    // captured picture.
    EXPECT_EQ(Image::Decode(files::Read(*file).value())->width, 64);
}

TEST_F(NewerBridge, ScreensAreToldApartByTheirShape) {
    const struct {
        int width, height;
        const char* type;
        bool notch;
    } cases[] = {{1125, 2436, "iPhoneX", true}, {1080, 1920, "unknown", false}, {1080, 2340, "unknown", true},
                 {2048, 1536, "iPad", false},   {640, 960, "iPhone", false},    {828, 1792, "iPhoneXR", true}};
    ZQNative_Editor editor;
    ZQNative_H5 web;
    for (const auto& [width, height, type, notch] : cases) {
        screen::Resize(width, height);
        EXPECT_EQ(editor.GetDeviceType(), type) << width << "x" << height;
        EXPECT_EQ(web.GetDeviceType(), type) << width << "x" << height;
        EXPECT_EQ(editor.IsAndroidNotchSupport(), notch) << width << "x" << height;
    }
}

TEST_F(NewerBridge, MessagesNeedTheirNumbersAndAClickCountIsTheWholeValue) {
    ZQNative_Android bridge;
    std::vector<std::string> heard;
    // Registered with tag 1, yet it later hears 4 and 9: the tag handed on is the one in the
    // message.
    bridge.CallAction_Void_Callback(30, 1, "", [&](int tag, const std::string& value) {
        heard.push_back(fmt::format("callback {} {}", tag, value));
    });
    bridge.onAdsClick.Add([&](int count) { heard.push_back(fmt::format("clicks {}", count)); });
    bridge.OnFeedListStart.Add([&] { heard.push_back("feed"); });
    bridge.realNameAuthenticationUIClose.Add([&] { heard.push_back("verified"); });

    // A message has three parts divided by #$#: a number, a value and an action. With the first
    // part empty this bridge logs an error and unlocks nothing, whereas QVUtils accepts the same
    // text. An empty action is refused as well.
    bridge.Native_Callback("#$##$#53");
    EXPECT_FALSE(bridge.IsGetFreeUnlocked(""));
    QVUtils::Native_Callback("#$##$#53");
    EXPECT_TRUE(QVUtils::IsGetFreeUnlocked(""));
    bridge.Native_Callback("0#$##$#");
    EXPECT_THAT(Logged(LogLevel::Error), SizeIs(2));

    // The value 3 is a click count, but 3|banner is not read as 3 and reaches no listener. Action
    // 74 is not heard here either, and the callback hears 87 and 6002.
    for (const char* message : {"0#$#3#$#122", "0#$#3|banner#$#122", "0#$##$#74", "4#$#stars#$#87", "0#$##$#7002",
                                "0#$##$#8003", "9#$#more#$#6002"}) {
        bridge.Native_Callback(message);
    }
    EXPECT_THAT(heard, ElementsAre("clicks 3", "callback 4 stars", "feed", "verified", "callback 9 more"));
    EXPECT_THAT(Logged(LogLevel::Error), SizeIs(3));
}

TEST_F(NewerBridge, AVideoUnlocksItsKeyOnlyWithAReward) {
    ZQNative_Android bridge;
    std::vector<std::pair<std::string, bool>> closes;
    bridge.OnGetFreeRewardVideoClose.Add(
        [&](const std::string& key, int) { closes.emplace_back(key, bridge.IsGetFreeUnlocked(key)); });
    TakeCalls();
    EXPECT_TRUE(bridge.IsGetFreeRewardVideoReady());
    bridge.PlayGetFreeRewardVideo("hat");
    EXPECT_THAT(TakeCalls(), ElementsAre("52:", "51:hat"));
    // Action 54 silences the listener, 53 grants the reward and 55 closes the video and brings the
    // sound back. The second video closes without a 53, so its key stays locked.
    bridge.Native_Callback("0#$##$#54");
    EXPECT_EQ(audio::ListenerVolume(), 0);
    bridge.Native_Callback("1#$##$#53");
    bridge.Native_Callback("1#$##$#55");
    EXPECT_EQ(audio::ListenerVolume(), 1);
    bridge.PlayGetFreeRewardVideo("bow");
    bridge.Native_Callback("0#$##$#55");
    EXPECT_THAT(closes, ElementsAre(std::pair("hat", true), std::pair("bow", false)));
    // The older QVUtils keeps its own unlocks and learns nothing of those earned through this
    // bridge.
    EXPECT_FALSE(QVUtils::IsGetFreeUnlocked("hat"));
}

TEST_F(NewerBridge, EachPlatformAnswersInItsOwnWay) {
    ZQNative_Android android;
    ZQNative_IOS ios;
    ZQNative_H5 web;
    ZQNative_Editor editor;
    const struct {
        AnyBridge& bridge;
        const char *store, *channel, *system, *type;
    } cases[] = {{android, "Desktop", "GOOGLE_PLAY", "Linux", "Desktop"},
                 {ios, "iOS", "APP_STORE", "Linux", "Desktop"},
                 {web, "H5", "OPPO_H5", "", ""},
                 {editor, "Editor", "TOUTIAO", "Editor", "Editor"}};
    for (const auto& [bridge, store, channel, system, type] : cases) {
        EXPECT_EQ(bridge.GetPlatformStoreName(), store);
        EXPECT_EQ(bridge.GetChannelName(), channel);
        EXPECT_EQ(bridge.GetDeviceOSFullname(), system);
        EXPECT_EQ(bridge.GetDeviceTypeName(), type);
    }

    host::SetAnswer(102, "(320.5,50)");
    // Android reads the size out of the host's text; the other two answer without using it, the
    // editor with zero.
    EXPECT_EQ(android.GetBannerRealSize('1'), Vec2(320.5f, 50));
    EXPECT_EQ(ios.GetBannerRealSize('2'), Vec2(300, 250));
    EXPECT_EQ(editor.GetBannerRealSize('9'), Vec2(0));

    TakeCalls();
    host::SetAnswer(78, "Elsewhere");
    // The name was remembered when the table above first asked for it: the new answer changes
    // nothing, and no call 78 appears in the record below.
    EXPECT_EQ(android.GetPlatformStoreName(), "Desktop");
    android.FirstTimeRating("T", "M", "U");
    ios.FirstTimeRating("T", "M", "U");
    web.FirstTimeRating("T", "M", "U");
    android.ShowMessageBox("Hi", "there");
    web.ShowMessageBox("Hi", "there");
    // Five requests leave only three calls, so some bridges keep a request to themselves. Android
    // adds a fourth field to the rating.
    EXPECT_THAT(TakeCalls(), ElementsAre("22:T,M,U,0", "124:T,M,U", "7:Hi|there"));

    // The first digit says whether the SDK is ready and outweighs the second, so 01 counts as not
    // initialized. Android reports consent whatever the host answers.
    const std::pair<const char*, GDPRConsentStatus> consents[] = {{"00", GDPRConsentStatus::SDK_NOT_INITIALIZED},
                                                                  {"01", GDPRConsentStatus::SDK_NOT_INITIALIZED},
                                                                  {"10", GDPRConsentStatus::NO_USER_CONSENT},
                                                                  {"11", GDPRConsentStatus::HAS_USER_CONSENT}};
    for (const auto& [answer, consent] : consents) {
        host::SetAnswer(138, answer);
        EXPECT_EQ(ios.GetGDPRAdsConsent(), consent) << answer;
        EXPECT_EQ(android.GetGDPRAdsConsent(), GDPRConsentStatus::HAS_USER_CONSENT);
    }
    host::SetAnswer(105, "");
    EXPECT_FALSE(ios.HasIDFA());
    host::SetAnswer(112, "vendor");
    EXPECT_EQ(ios.GetDeviceUID(), "vendor");
    EXPECT_EQ(editor.GetDeviceUID(), "");
}

TEST_F(NewerBridge, IosNamesANotificationsSoundOnlyWhenTheApplicationBringsIt) {
    ZQNative_IOS ios;
    // The sound is looked for one folder above the player's data. If it is missing the
    // notification still goes out, with its last field empty.
    files::Replace(folders::Data() / ".." / "chime.mp3", "sound");
    TakeCalls();
    ios.AddLocalNotification("Hello", 30, false, "chime.mp3");
    ios.AddLocalNotification("Hello", 30, true, "missing.mp3");
    EXPECT_THAT(TakeCalls(), ElementsAre("50:Hello|30|0|chime.mp3", "50:Hello|30|1|"));
}

TEST_F(NewerBridge, TheWebRefusesWhatItCannotDo) {
    ZQNative_H5 web;
    EXPECT_THROW(web.StartBanner(), std::logic_error);
    EXPECT_THROW(web.SaveLastScreenshotToSystemAlbum("Pictures"), std::logic_error);
    EXPECT_THROW(web.AddLocalNotification("Hi", 1, false, ""), std::logic_error);
    EXPECT_FALSE(web.IsGetFreeRewardVideoReady());
    // Showing and hiding the banner is allowed, unlike starting it, and is remembered by the
    // bridge.
    web.ShowBanner();
    EXPECT_TRUE(web.IsBannerVisible());
    web.HideBanner();
    EXPECT_FALSE(web.IsBannerVisible());
}

TEST_F(NewerBridge, TheDesktopBuildTalksToTheHostAsAnAndroidOne) {
    INative& bridge = AnyBridge::Instance();
    EXPECT_TRUE(dynamic_cast<ZQNative_Android*>(&bridge));
    EXPECT_EQ(&AnyBridge::Instance(), &bridge);
    bridge.Start("", "", false);
    EXPECT_TRUE(bridge.IsFirstRunAfterInstall());
    bridge.SetYuvexNativeAndroidVersion(2);
    EXPECT_TRUE(bridge.IsUseNewAndroidAdRule());
    EXPECT_EQ(bridge.GetThisAppVerName(), std::string(app::Version()));
    // Asking for the path also creates the folder, and the closing slash is dropped from the
    // answer.
    EXPECT_EQ(AnyBridge::GetWritableFolderPath("notes/"), (folders::Data() / "notes").string());
    EXPECT_TRUE(std::filesystem::is_directory(folders::Data() / "notes"));
}

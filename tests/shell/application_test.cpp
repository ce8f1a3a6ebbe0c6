/*
 * Checks the services that live with the application: its single instance, the sound service with
 * its pool of sources and its mutes, and the remote console. Frames are run between an action and
 * its check wherever the effect comes later, as with destroyed nodes and swept sources. The
 * console tests use real sockets on the loopback interface.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/assets/assets.h"
#include "engine/core/prefs.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "shell/debug/remote_console.h"
#include "shell/launch/application_scene.h"
#include "shell/qv_sound_2d.h"
#include "shell/shell_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Application : public ShellTest {
protected:
    // Searches the whole tree below the application's node. The tests expect one source more than
    // the effect pool holds.
    int SourceCount() const { return static_cast<int>(application->Owner().GetAllInChildren<AudioSource>().size()); }

    const QVSound2D::Clip click = assets::Load<AudioClip>("button");
};

}  // namespace

TEST_F(Application, ASecondOneRemovesItselfWithoutAWordToTheHost) {
    // The reference turns false once its node is destroyed, which takes a frame.
    const Ref<Node> second = Node::Create("Second");
    second->Add<ApplicationScene>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(QVApplication::AppInstance(), application);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("only one instance")));
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Application, EffectsShareAPoolAndSpareSourcesAreSweptUp) {
    const std::vector ids{QVSound2D::PlayEffect(click), QVSound2D::PlayEffect(click), QVSound2D::PlayEffect(click)};
    EXPECT_THAT(ids, ElementsAre(1025, 1026, 1027));
    // Long enough for the clicks to end and for the sweep to remove the source beyond the pool.
    RunSeconds(2.5);
    EXPECT_EQ(SourceCount(), 1 + QVSound2D::EFFECT_SOURCE_POOL_SIZE);
    EXPECT_FALSE(QVSound2D::FindEffect(1027));

    // Numbers go on counting and are not given out again. This effect takes over the source of
    // 1025, so the old number finds nothing and the count stays the same.
    EXPECT_EQ(QVSound2D::PlayEffect(click), 1028);
    EXPECT_FALSE(QVSound2D::FindEffect(1025));
    EXPECT_EQ(SourceCount(), 1 + QVSound2D::EFFECT_SOURCE_POOL_SIZE);
}

TEST_F(Application, APausedEffectKeepsItsSourceUntilAllAreStopped) {
    const int paused = QVSound2D::PlayEffect(click, true);
    QVSound2D::PauseEffect(paused);
    RunSeconds(1.5);
    // The paused effect does not play, yet its source must not pass for a free one. If one of
    // these two took it, resuming by the old number would fail.
    for (int more = 0; more < 2; ++more) QVSound2D::PlayEffect(click, true);
    EXPECT_FALSE(QVSound2D::IsPlaying(paused));
    QVSound2D::ResumeEffect(paused);
    EXPECT_TRUE(QVSound2D::IsPlaying(paused));

    QVSound2D::StopAllEffect();
    // The sources beyond the pool go in the next frame.
    RunFrames();
    EXPECT_FALSE(QVSound2D::IsPlaying(paused));
    EXPECT_EQ(SourceCount(), 1 + QVSound2D::EFFECT_SOURCE_POOL_SIZE);
}

TEST_F(Application, ATuneIsNotRestartedByItsName) {
    int starts = 0;
    audio::Started().Add(*application, [&](const StartedSound&) { ++starts; });
    QVSound2D::audioClipPathPrefix = "music/";
    // Returns the total of starts so far, so an unchanged number means that the call started
    // nothing.
    const auto play = [&](const std::string& name) {
        QVSound2D::PlayBackgroundMusic(name);
        RunFrames(2);
        return starts;
    };
    EXPECT_EQ(play("title"), 1);
    // A name without a clip leaves the current tune alone, which is why "title" does not start
    // again afterwards. Only stopping makes it start anew.
    EXPECT_EQ(play("missing"), 1);
    EXPECT_EQ(play("title"), 1);
    QVSound2D::StopBackgroundMusic();
    EXPECT_EQ(play("title"), 2);
}

TEST_F(Application, OnlyTheGlobalMuteOutlivesTheSoundService) {
    QVSound2D::SetMuteSoundEffect(true);
    EXPECT_EQ(QVSound2D::PlayEffect(click), -1);
    QVSound2D::SetMuteSoundEffect(false);
    application->Owner().Require<QVSound2D>().Destroy();
    RunFrames();
    // The effects are no longer muted. The -1 now comes from the missing service.
    EXPECT_EQ(QVSound2D::PlayEffect(click), -1);

    // No real volume is negative, so a 0 below proves both that the handler ran and that the
    // volume had already dropped when it did.
    float volumeWhenTold = -1;
    Object hearing;
    QVSound2D::OnMuteCallback.Add(hearing, [&](bool) { volumeWhenTold = audio::ListenerVolume(); });
    QVSound2D::SetMute(true);
    EXPECT_EQ(volumeWhenTold, 0);
    // Loads the preferences again, so that the mute must have been saved and not just kept in
    // memory.
    prefs::Load();
    EXPECT_EQ(prefs::GetInt("isSound2DMute"), 1);
}

TEST_F(Application, TheRemoteConsoleServesTheLogOnLoopbackAndNothingElse) {
    // Port 0 leaves the choice to the system, and the returned port is the one to connect to.
    const int port = remote_console::Start(0, true);
    const auto get = [&](std::string_view address, std::string_view path) {
        return http::Perform({.url = fmt::format("http://{}:{}{}", address, port, path), .timeout = 10});
    };
    logs::Warning("hay is low");
    EXPECT_THAT(get("127.0.0.1", "/").body, HasSubstr("Warning: hay is low\n"));
    EXPECT_EQ(get("127.0.0.1", "/preferences.json").status, 404);
    // Any other address of this machine, which a server that listened everywhere would answer.
    EXPECT_EQ(get("127.0.0.2", "/").failure, HttpResponse::Failure::Network);
    remote_console::Stop();
    EXPECT_EQ(get("127.0.0.1", "/").failure, HttpResponse::Failure::Network);
}

TEST_F(Application, TheRemoteConsoleSharesNoPortWithAnotherProgram) {
    // A listener that lets others of the same user listen beside it, as many servers do.
    const int other = socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    // Has to be set before bind. On Linux two sockets share a port only if both set this option,
    // so the console would get in beside this one if it set it too.
    setsockopt(other, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The port is still 0 here, so the system picks a free one, which getsockname reads back.
    ASSERT_EQ(bind(other, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(other, 1), 0);
    getsockname(other, reinterpret_cast<sockaddr*>(&address), &size);
    const int port = ntohs(address.sin_port);

    // A start that fails returns 0 instead of a port and logs the port it could not get.
    EXPECT_EQ(remote_console::Start(port, false), 0);
    EXPECT_THAT(Logged(LogLevel::Warning), testing::Contains(HasSubstr(std::to_string(port))));
    remote_console::Stop();
    close(other);
}

#include "journeys/journey.h"
#include "playtest/steps.h"

namespace {

constexpr float AUDIBLE = 0.02f;
constexpr float SILENT = 0.001f;

/// Listens to the real mix, as it would leave for the speakers.
class Listening : public Journey {
protected:
    void ReachTitle() {
        player.Start();
        ASSERT_TRUE(audio::StartRecording());
        player.UntilScene("Game");
        player.Wait(2);
    }

    /// The loudest sample from what the player does until two seconds later.
    float Peak(const std::function<void()>& deed = nullptr) {
        audio::TakeRecording();
        if (deed) deed();
        player.Wait(2);
        return std::ranges::max(audio::TakeRecording());
    }

    void Flip(const char* toggle) {
        player.Tap(toggle);
        player.Wait(2);
    }

    float PeakOfATapOnTheShop() {
        return Peak([&] { player.Tap("!World.Shop"); });
    }
};

TEST_F(Listening, ANewPlayerHearsMusicInTheTitleMenuAndInTheRoom) {
    ReachTitle();
    EXPECT_GT(Peak(), AUDIBLE);
    EnterRoom(player);
    // By then the first egg has rung, and nothing but the music is left.
    player.Wait(15);
    EXPECT_GT(Peak(), AUDIBLE);
    EXPECT_THAT(LoopsPlaying(player), testing::Not(testing::Contains("music/title")));
}

TEST_F(Listening, WithTheMusicOffATapIsStillHeard) {
    ReachTitle();
    Flip("MusicToggle");
    EXPECT_LT(Peak(), SILENT);
    EnterRoom(player);
    player.Wait(15);
    EXPECT_LT(Peak(), SILENT);
    EXPECT_GT(PeakOfATapOnTheShop(), AUDIBLE);
}

TEST_F(Listening, WithBothTogglesOffThereIsSilenceEvenFromTheNextLaunchOn) {
    const auto playInSilence = [&] {
        EXPECT_LT(Peak([&] { EnterRoom(player); }), SILENT);
        EXPECT_LT(PeakOfATapOnTheShop(), SILENT);
    };
    EarlierRun([&] {
        ReachTitle();
        Flip("MusicToggle");
        Flip("SoundToggle");
        playInSilence();
    });
    player.Start();
    ASSERT_TRUE(audio::StartRecording());
    playInSilence();
}

}  // namespace

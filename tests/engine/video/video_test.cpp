/*
 * Writes generated or broken files to a folder, plays them and checks the picture, the sound and
 * the reported result. Both player events end up in outcome, which is empty while nothing has been
 * reported, None after a normal finish and otherwise the error. Playing takes time to begin, so
 * the tests run frames until a condition holds before they measure. Sound is judged by the peak of
 * what the audio engine recorded.
 */
#include "engine/audio/audio.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"
#include "support/engine_test.h"
#include "support/test_video.h"

namespace {

class Video : public EngineTest {
protected:
    Video() {
        player.finished.Add([this] { outcome = VideoError::None; });
        player.failed.Add([this](VideoError error) { outcome = error; });
    }

    void Play(std::string_view fileName, std::string_view bytes) {
        files::Write(folder.path / fileName, bytes);
        player.SetSource(folder.path / fileName);
        // Cleared last, so that a result left by the file before is not taken for this one's.
        outcome.reset();
    }

    Pixel Shown(int y) const { return player.Owner().Require<RawImage>().texture->ReadPixels().At(80, y); }

    // Throws away what was recorded earlier and returns the highest sample of the given time.
    // Recording must be on and the time long enough to yield a sample, since the maximum of an
    // empty range is undefined.
    static float Loudness(double seconds) {
        audio::TakeRecording();
        RunSeconds(seconds);
        return std::ranges::max(audio::TakeRecording());
    }

    VideoPlayer& player = Make(R"({"components": {"RawImage": {}, "VideoPlayer": {}}})").Require<VideoPlayer>();
    std::optional<VideoError> outcome;
};

TEST_F(Video, ShowsItsPicturesUprightAndInOrderAndThenFinishes) {
    Play("clip.mp4", MakeTestVideo(2));
    ASSERT_TRUE(RunUntil([&] { return player.IsPlaying(); }));
    EXPECT_NEAR(player.Duration(), 2, 0.1);
    // Row 80 is green and row 10 is red at first. A picture turned upside down would fail here, as
    // the rows would hold the wrong colours.
    EXPECT_GT(Shown(80).g, 240);
    EXPECT_THAT(Shown(10), testing::FieldsAre(testing::Gt(240), testing::Lt(15), testing::Lt(15), 255));

    // The lower part turns blue in the second half of the clip, so the player's time must have
    // reached 1 s when this is seen.
    ASSERT_TRUE(RunUntil([&] { return Shown(10).b > 240; }));
    EXPECT_GE(player.Time(), 1);
    ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome, VideoError::None);
}

TEST_F(Video, IsHeardAsLoudAsTheListenerLetsItAndNotAtAllWhenMuted) {
    ASSERT_TRUE(audio::StartRecording());
    Play("clip.mp4", MakeTestVideo(3));
    ASSERT_TRUE(RunUntil([&] { return player.IsPlaying(); }));
    const float full = Loudness(0.3);
    EXPECT_GT(full, 0.03f);

    audio::SetListenerVolume(0.5f);
    // A short run before measuring keeps sound from before the change out of the peak. The same is
    // done after each later change.
    RunSeconds(0.1);
    EXPECT_NEAR(Loudness(0.3), full / 2, full / 8);
    // As the game is silenced while another video is shown over it.
    audio::SetListenerVolume(0);
    RunSeconds(0.1);
    EXPECT_LT(Loudness(0.3), 0.001f);

    audio::SetListenerVolume(1);
    player.mute = true;
    RunSeconds(0.1);
    EXPECT_LT(Loudness(0.3), 0.001f);
}

TEST_F(Video, WhatIsNoPlainVideoFileFails) {
    RunFrames(2);
    EXPECT_EQ(outcome, VideoError::NoSource);

    const std::string video = MakeTestVideo(1);
    // A playable file that both lists name, so they cannot fail merely because their entry is
    // missing. The player has to refuse the lists themselves.
    files::Write(folder.path / "real.mp4", video);
    const std::pair<std::string, std::string> cases[] = {
        {"garbage.mp4", "<html>Not found</html>"},
        {"half.mp4", video.substr(0, video.size() / 2)},
        {"list.mp4", "ffconcat version 1.0\nfile real.mp4\nduration 1\n"},
        {"list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nreal.mp4\n#EXT-X-ENDLIST\n"},
    };
    for (const auto& [name, bytes] : cases) {
        Play(name, bytes);
        ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); })) << name;
        EXPECT_EQ(outcome, VideoError::Undecodable) << name;
    }
}

}  // namespace

/*
 * Checks the mixer by recording what it puts out and measuring it. The tests play sine tones made
 * in memory, so the strength of a frequency tells which sound is heard and how loud it is. Record
 * takes a stretch of the mix, Listen first lets changes settle, and Heard measures frequency, peak
 * and jumps between samples. Most expectations are relative to a level measured earlier in the
 * same test.
 */
#include "engine/audio/audio.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/frame.h"
#include "engine/scene/game_loop.h"
#include "support/engine_test.h"

namespace {

constexpr int RATE = audio::RECORDING_RATE;
constexpr float AMPLITUDE = 0.2f;

/// A WAV file of a mono sine.
std::string ToneFile(double hertz, double seconds) {
    std::string bytes;
    // Writes a number's own bytes, so its type sets the width of the field: 4 bytes for an int, 2
    // for an int16_t. WAV is little-endian, and so must the machine be.
    const auto put = [&](auto number) { bytes.append(reinterpret_cast<const char*>(&number), sizeof number); };
    const int count = static_cast<int>(seconds * RATE);
    bytes += "RIFF";
    // The size of all that follows this field: 36 bytes of headers and two for each sample.
    put(36 + 2 * count);
    bytes += "WAVEfmt ";
    // The chunk's size; plain and mono; samples and bytes a second; two bytes of 16 bits.
    for (const int word : {16, 0x10001, RATE, 2 * RATE, 0x100002}) put(word);
    bytes += "data";
    put(2 * count);
    for (int i = 0; i < count; ++i)
        put(static_cast<int16_t>(32767 * AMPLITUDE * std::sin(2 * M_PI * hertz * i / RATE)));
    return bytes;
}

std::shared_ptr<AudioClip> Tone(double hertz, double seconds) {
    return AudioClip::FromBytes(ToneFile(hertz, seconds));
}

/// A stretch of the mix.
struct Heard {
    /// The amplitude of one frequency in the left (0) or right (1) ear.
    double At(double hertz, int ear = 0) const {
        // Correlates one ear with a cosine and a sine, so the result does not depend on the tone's
        // phase. The samples alternate between left and right.
        glm::dvec2 sum(0);
        for (size_t i = 0; 2 * i < samples.size(); ++i) {
            const double phase = 2 * M_PI * hertz * static_cast<double>(i) / RATE;
            sum += glm::dvec2(std::cos(phase), std::sin(phase)) * static_cast<double>(samples[2 * i + ear]);
        }
        // A tone of amplitude 0.2 over N frames gives a sum of length 0.1 N, and there are 2 N
        // samples, so 4 * 0.1 N / 2 N is 0.2 again. This holds for whole cycles: in 0.1 seconds a
        // tone of 400 Hz has 40, and other multiples of 10 Hz cancel out.
        return 4 * glm::length(sum) / static_cast<double>(samples.size());
    }

    float Peak() const {
        // The projection finds the sample furthest from zero but returns it with its sign, hence
        // the outer abs. The recording must not be empty.
        return std::abs(std::ranges::max(samples, {}, [](float value) { return std::abs(value); }));
    }

    float LargestJump() const {
        float largest = 0;
        // Two samples back is the same ear, one frame earlier.
        for (size_t i = 2; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
        return largest;
    }

    std::vector<float> samples;
};

class Audio : public EngineTest {
protected:
    Audio() {
        EXPECT_TRUE(audio::StartRecording());
        source.clip = Tone(400, 1);
    }

    static Heard Record(double seconds) {
        // Throws away what was recorded before, so that the result covers just these seconds.
        audio::TakeRecording();
        RunSeconds(seconds);
        return {audio::TakeRecording()};
    }

    /// Once the latest changes have settled.
    static Heard Listen() {
        RunSeconds(0.1);
        return Record(0.1);
    }

    AudioSource& source = Node::Create("Speaker").Add<AudioSource>();
};

TEST_F(Audio, OneShotsOverlapAndKeepTheirPitchWhileTheClipFollowsIt) {
    source.Play();
    source.PlayOneShot(Tone(1000, 1), 0.5f);
    const double full = Listen().At(400);
    EXPECT_GT(full, AMPLITUDE / 2);

    // The clip moves from 400 to 600 Hz. The first one-shot stays at 1000 Hz and half volume,
    // while the second starts at the new pitch and sounds at 1500.
    source.pitch = 1.5f;
    source.PlayOneShot(Tone(1000, 1));
    const Heard heard = Listen();
    EXPECT_NEAR(heard.At(400), 0, 0.005);
    EXPECT_NEAR(heard.At(600), full, 0.005);
    EXPECT_NEAR(heard.At(1000), full / 2, 0.005);
    EXPECT_NEAR(heard.At(1500), full, 0.005);
}

TEST_F(Audio, SourceGroupAndListenerVolumesMultiplyAndTheMixNeverClips) {
    source.loop = true;
    source.Play();
    const double full = Listen().At(400);
    source.volume = 3;
    EXPECT_NEAR(Listen().At(400) / full, 3, 0.05);
    audio::SetGroupVolume(MixerGroup::Music, audio::OFF_DECIBELS);
    audio::SetGroupVolume(MixerGroup::Effects, -6.02f);
    audio::SetListenerVolume(0.5f);
    // The volume of 3, about a half for -6.02 decibels, and the listener's half make 0.75. The
    // silenced Music group does not count yet.
    EXPECT_NEAR(Listen().At(400) / full, 0.75, 0.02);
    source.group = MixerGroup::Music;
    EXPECT_EQ(Listen().Peak(), 0);

    source.group = MixerGroup::Effects;
    source.bypassListenerVolume = true;
    // Twenty shots in step would add up to several times full scale, so the peak shows that the
    // mix is held at 1.
    for (int shot = 0; shot < 20; ++shot) source.PlayOneShot(source.clip);
    EXPECT_THAT(Record(0.5).Peak(), testing::AllOf(testing::Gt(0.7), testing::Le(1.001)));
}

TEST_F(Audio, APlacedSoundLeansToItsSideAndFadesWithDistance) {
    Node& ears = Node::Create("Ears").Add<AudioListener>().Owner();
    source.spatial = source.loop = true;
    source.Play();
    // The speaker stays at the origin, so it is now to the right of the listener.
    ears.SetPosition({-6, 0, -10});
    const Heard near = Listen();
    EXPECT_GT(near.At(400, 1), 1.3 * near.At(400, 0));
    EXPECT_GT(near.At(400, 0), 0.02);
    ears.SetPosition({25, 0, -10});
    EXPECT_EQ(Listen().Peak(), 0);
}

TEST_F(Audio, NeitherALoopsSeamNorAPauseNorAStopClicks) {
    // Exactly 25 cycles fit in the clip, so the wave itself has no jump at the seam, and any click
    // would come from the playback.
    source.clip = Tone(100, 0.25);
    source.loop = true;
    source.Play();
    const float smooth = Listen().LargestJump();
    RunSeconds(3);
    EXPECT_GT(Record(0.25).At(100), AMPLITUDE / 2);
    // One second crosses the seam about four times.
    EXPECT_LT(Record(1).LargestJump(), 1.1 * smooth);
    for (const auto change : {&AudioSource::Pause, &AudioSource::Stop}) {
        source.Play();
        Listen();
        (source.*change)();
        // A fade may be a little steeper than the tone itself, but not a sudden cut.
        EXPECT_LT(Record(0.2).LargestJump(), 2 * smooth);
        EXPECT_EQ(Listen().Peak(), 0);
    }
}

TEST_F(Audio, ALoopThatIsLetGoFallsSilentAtItsEnd) {
    source.clip = Tone(400, 0.5);
    source.loop = true;
    source.Play();
    RunSeconds(0.7);
    // The second pass has begun and runs until 1.0 seconds. Listen ends at 0.9, still within it,
    // and the next wait goes to 1.1, past its end.
    source.loop = false;
    EXPECT_GT(Listen().At(400), AMPLITUDE / 2);
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Listen().Peak(), 0);
}

TEST_F(Audio, MusicGoesOnAfterALongStallAndEndsWithItsNode) {
    source.loop = true;
    source.Play();
    RunSeconds(0.5);
    // One very long frame stands for the stall.
    game_loop::RunFrame(10);
    EXPECT_GT(Listen().At(400), AMPLITUDE / 2);
    source.Owner().Destroy();
    RunFrames(3);
    EXPECT_EQ(Listen().Peak(), 0);
}

TEST_F(Audio, ASourceKeepsTheSameTimeWithADeviceAndWithNone) {
    // With game time stopped, the delay and the clip must still advance.
    frame::SetTimeScale(0);
    // At double pitch the clip of one second lasts half of one, so it sounds from 0.5 to 1.0. The
    // checks fall at 0.45, 0.95 and 1.1 seconds.
    source.pitch = 2;
    int starts = 0;
    audio::Started().Add(source, [&](const StartedSound&) { ++starts; });
    for (const bool hasDevice : {true, false}) {
        if (!hasDevice) audio::Close();
        source.PlayDelayed(0.5f);
        const Heard waiting = Record(0.45);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(std::exchange(starts, 0), 0);
        const Heard playing = Record(0.5);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(std::exchange(starts, 0), 1);
        RunSeconds(0.15);
        EXPECT_FALSE(source.IsPlaying());
        // Without a device the timing still counts, but there is no sound to measure.
        if (!hasDevice) continue;
        EXPECT_EQ(waiting.Peak(), 0);
        EXPECT_GT(playing.At(800), AMPLITUDE / 3);
    }
}

TEST_F(Audio, DamagedSoundsAreLoggedOnceAndEnd) {
    UsePackage("package");
    const std::string flac = *assets::BuiltIn()->Files().Read("egg/hatch.sound");
    const std::string vorbis = *assets::BuiltIn()->Files().Read("music/title.sound");
    size_t errors = 0;
    // Nothing at all, bytes that are no sound, a WAV cut off within its header, half a FLAC file
    // and the start of a Vorbis one.
    for (const std::string& bytes : {std::string(), std::string(999, 'x'), ToneFile(400, 1).substr(0, 30),
                                     flac.substr(0, flac.size() / 2), vorbis.substr(0, 2000)}) {
        source.clip = AudioClip::FromBytes(bytes);
        source.Play();
        source.PlayOneShot(source.clip);
        RunSeconds(4);
        EXPECT_FALSE(source.IsPlaying());
        // The clip was started twice, by Play and by PlayOneShot, but adds one error to the log.
        EXPECT_EQ(Logged(LogLevel::Error).size(), ++errors);
    }
}

}  // namespace

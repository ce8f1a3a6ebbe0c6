/*
 * Runs the sound and music services as a scene would and listens to what they do. The fixture
 * notes the sounds reported as started, while the music is judged by the clips and volumes of the
 * sources below the music controller. Time moves only through RunFrames and RunSeconds, so fades
 * and delays can be checked at chosen moments. The last test goes further and measures the
 * recorded output itself.
 */
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"
#include "world/audio/intro_sound_controller.h"
#include "world/audio/music_controller.h"
#include "world/audio/register.h"
#include "world/audio/sound_controller.h"

namespace {

class AudioServices : public EngineTest {
protected:
    // Components are registered and the package chosen before any template is loaded. The listener
    // is added before the services, so whatever they start on their own is noted too; tests that
    // count sounds clear the list first.
    AudioServices() {
        RegisterWorldAudio();
        UsePackage("package");
        audio::Started().Add(ears, [this](const StartedSound& sound) { started.push_back(sound); });
        AddServices();
    }

    // Can be called again to act out a second scene that brings the same services along.
    static void AddServices() {
        for (const char* name : {"services/sound", "services/music"}) Instantiate(assets::Load<Template>(name));
        RunFrames();
    }

    /// The music that is playing, as in "music/title 0.6".
    static std::string Playing() {
        std::string text;
        for (const AudioSource* source : MusicController::instance->Owner().GetAllInChildren<AudioSource>()) {
            // Stopped sources and clips from outside "music/" are passed over. Volumes are rounded
            // to one decimal, so a fade need not be hit exactly.
            if (!source->IsPlaying() || !source->clip->Name().starts_with("music/")) continue;
            text += fmt::format("{}{} {:.1f}", text.empty() ? "" : ", ", source->clip->Name(), source->volume);
        }
        return text;
    }

    Node& ears = Node::Create("Ears").Add<AudioListener>().Owner();
    std::vector<StartedSound> started;
};

TEST_F(AudioServices, RepeatsVaryInClipAndPitch) {
    started.clear();
    for (int tap = 0; tap < 30; ++tap) SoundController::instance->PlaySound(Sounds::ButtonClick);
    RunFrames();
    std::set<std::string> clips;
    std::set<float> pitches;
    for (const StartedSound& sound : started) {
        // Loops are left out, so music that starts meanwhile cannot add to the clips or pitches
        // counted here.
        if (sound.loop) continue;
        clips.insert(sound.clip);
        pitches.insert(sound.pitch);
        EXPECT_NEAR(sound.pitch, 1, 0.05);
    }
    EXPECT_EQ(clips.size(), 3u);
    // More than 20 different values in 30 taps leaves room for chance repeats but not for a short
    // fixed list of pitches.
    EXPECT_GT(pitches.size(), 20u);
}

TEST_F(AudioServices, APlacedSoundLivesThroughItsDelayAndItsClip) {
    const Ref<AudioSource> placed = SoundController::instance->PlaySound(Sounds::EggHatch, 1, true, 7, 2);
    EXPECT_EQ(placed->Owner().Position(), Vec3(7, 2.2f, -6));
    // A clip lasts its length divided by its pitch: 1.1 seconds of sound at pitch 1.1 take 1
    // second. The run stops 0.1 seconds short of the delay plus that time, and the next 0.2
    // seconds cross the end.
    RunSeconds(2 + placed->clip->Length() / placed->pitch - 0.1);
    EXPECT_TRUE(placed);
    RunSeconds(0.2);
    EXPECT_FALSE(placed);
}

TEST_F(AudioServices, StoppingALoopEndsTheOldestThatIsStillAlive) {
    SoundController& sounds = *SoundController::instance;
    const Ref<AudioSource> ofAnOldScene = sounds.PlayLoopSound(Sounds::TreadmillRun);
    const Ref<AudioSource> first = sounds.PlayLoopSound(Sounds::TreadmillRun);
    const Ref<AudioSource> second = sounds.PlayLoopSound(Sounds::TreadmillRun);
    // The oldest loop vanishes with its node and not through the controller, so stopping by kind
    // has to pass over it and end "first" instead. Stopping the dead reference afterwards must
    // leave "second" playing.
    ofAnOldScene->Owner().Destroy();
    RunSeconds(10);
    sounds.StopLoopSound(Sounds::TreadmillRun);
    sounds.StopLoopSound(ofAnOldScene);
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second->IsPlaying());
    sounds.StopLoopSound(second);
    RunFrames();
    EXPECT_FALSE(second);
}

TEST_F(AudioServices, TheIntroPlaysItsStingWhenItsAnimationAsks) {
    Node& intro = Make(R"({"components": {"AudioSource": {}, "IntroSoundController": {"audioPlayer": ".",
                                                                                      "intro": "startup/intro"}}})");
    RunFrames();
    // Cleared after the component has had its first frames, so the one sound counted below is the
    // one that PlayIntroSound starts.
    started.clear();
    intro.Require<IntroSoundController>().PlayIntroSound();
    RunFrames();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].clip, "startup/intro");
    EXPECT_TRUE(intro.Require<AudioSource>().IsPlaying());
}

TEST_F(AudioServices, TheTitleGivesWayToTheHomeWhoseFadeCanBeTurnedRound) {
    const Ref<MusicController> music = MusicController::instance;
    RunSeconds(1);
    started.clear();
    // The second set of services must yield to the first: the controller stays the same and no
    // track starts afresh.
    AddServices();
    EXPECT_EQ(MusicController::instance, music);
    EXPECT_THAT(started, testing::IsEmpty());
    EXPECT_EQ(Playing(), "music/title 0.6");

    music->ActivateMainTrack();
    // The readings fit a change of 1.0 in volume per second: the title drops from 0.6 to 0.3 here,
    // needs 0.3 seconds more to fall silent, and the home's layers then rise to 0.4 in the
    // remaining 0.4.
    RunSeconds(0.3);
    EXPECT_EQ(Playing(), "music/title 0.3");
    RunSeconds(0.7);
    EXPECT_EQ(Playing(), "music/garden 0.4, music/playroom 0.4, music/beach 0.4");
    music->DisableMainTrack();
    RunSeconds(0.2);
    EXPECT_EQ(Playing(), "music/garden 0.2, music/playroom 0.2, music/beach 0.2");
    RunSeconds(1);
    EXPECT_EQ(Playing(), "");
}

TEST_F(AudioServices, EachBasketballGameTakesTheNextTune) {
    // There are two tunes, so the third game is back at the first. The pause after
    // DisableMainTrack lets the previous music fade, and a leftover track would show up in Playing
    // as a second entry.
    for (const char* tune :
         {"music/basketball_swing 0.6", "music/basketball_calypso 0.6", "music/basketball_swing 0.6"}) {
        MusicController::instance->DisableMainTrack();
        RunSeconds(1);
        MusicController::instance->PlayBasketballSoundtrack();
        RunSeconds(2);
        EXPECT_EQ(Playing(), tune);
    }
}

TEST_F(AudioServices, TheHomesMusicFollowsTheCameraWithNoQuietStretch) {
    ASSERT_TRUE(audio::StartRecording());
    MusicController::instance->ActivateMainTrack();
    RunSeconds(2);
    // Tells whether one layer can be heard from a place. Every source's mute is set anew on each
    // call, which also undoes the muting of the call before.
    const auto isHeard = [&](const std::string& layer, float x) {
        for (AudioSource* source : MusicController::instance->Owner().GetAllInChildren<AudioSource>()) {
            source->mute = source->Owner().name != layer;
        }
        ears.SetPosition({x, 1.9f, -10});
        RunSeconds(0.1);
        // Throws away what was recorded while the ears moved and the mutes changed, so the peak is
        // taken from the half second after it.
        audio::TakeRecording();
        RunSeconds(0.5);
        return std::ranges::max(audio::TakeRecording()) > 0.01f;
    };
    // The names are joined in the order in which the layers are tried. At -13 and 17 two layers
    // must overlap; a gap there would be the quiet stretch.
    const std::pair<float, std::string> places[] = {
        {-52, "Garden"}, {-13, "GardenPlayroom"}, {0, "Playroom"}, {17, "PlayroomBeach"}, {56, "Beach"}};
    for (const auto& [x, expected] : places) {
        std::string heard;
        for (const char* layer : {"Garden", "Playroom", "Beach"}) heard += isHeard(layer, x) ? layer : "";
        EXPECT_EQ(heard, expected) << x;
    }
}

}  // namespace

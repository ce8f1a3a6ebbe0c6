#include "engine/audio/playback.h"

#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace {

constexpr float LOWEST_PITCH = 0.05f;
constexpr float HIGHEST_PITCH = 4;
/// Even the farthest source is heard with both ears, so nothing is lost on a device that is held over one speaker.
constexpr float WIDEST_PAN = 0.35f;

float GroupGain(MixerGroup group) {
    const float decibels = audio::GroupVolume(group);
    return decibels <= audio::OFF_DECIBELS ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace

Playback::Playback(AudioSource& source, std::shared_ptr<AudioClip> clip) : source(source), clip(std::move(clip)) {}

void Playback::Stop() {
    Finish(State::Stopped);
}

void Playback::Finish(State ending) {
    if (state >= State::Ended) return;
    state = ending;
    Expire();
}

std::optional<StartedSound> Playback::Advance(double seconds) {
    if (!source) Stop();
    if (isPaused || state >= State::Ended) return {};
    if (state == State::Playing) {
        const double length = clip->Length();
        position += seconds * Pitch();
        if (Loops() && length > 0) position = std::fmod(position, length);
        if (position >= length) Finish(hasLooped ? State::Stopped : State::Ended);
        return {};
    }
    // The time that has just passed lies before a new playback's beginning.
    if (std::exchange(state, State::Waiting) == State::Waiting) delay -= static_cast<float>(seconds);
    if (delay > 0) return {};
    state = State::Playing;
    return StartedSound{clip->Name(), Pitch(), Volume(), Loops()};
}

Voice* Playback::UpdateVoice(double seconds) {
    if (state == State::Playing && !isPaused) {
        // A voice runs dry when the game stalls; its successor takes up where the clock is by now.
        if (!voice || voice->IsFading() || voice->HasRunDry()) voice = Voice::Create(clip, position);
        if (!voice) return nullptr;
        voice->SetMix(CurrentMix());
        voice->Feed(Loops());
        hasLooped |= Loops();
        return voice->IsWaiting() ? voice.get() : nullptr;
    }
    if (!voice) return nullptr;
    // The speakers lag a little behind the clock, so a sound that has ended is left to play itself out.
    if (state == State::Ended) {
        voice->Feed(false);
    } else {
        voice->FadeOut(seconds);
    }
    if (voice->IsSilent()) voice.reset();
    return nullptr;
}

float Playback::Pitch() const {
    return Clamp(oneShot ? oneShot->pitch : source->pitch, LOWEST_PITCH, HIGHEST_PITCH);
}

float Playback::Volume() const {
    return std::max(source->volume * (oneShot ? oneShot->volumeScale : 1), 0.0f);
}

bool Playback::Loops() const {
    return !oneShot && source->loop;
}

Voice::Mix Playback::CurrentMix() const {
    Voice::Mix mix{.gain = source->mute ? 0 : Volume() * GroupGain(source->group), .pitch = Pitch()};
    if (!source->bypassListenerVolume) mix.gain *= audio::ListenerVolume();
    if (const AudioListener* listener = source->spatial ? AudioListener::Current() : nullptr) {
        const float offset = source->Owner().Position().x - listener->Owner().Position().x;
        // A quarter sine, so that two sources whose fades overlap are together as loud as one.
        mix.gain *= std::sin(InverseLerp(source->silentRange, source->fullRange, std::abs(offset)) * PI / 2);
        mix.pan = Lerp(-WIDEST_PAN, WIDEST_PAN, InverseLerp(-source->fullRange, source->fullRange, offset));
    }
    return mix;
}

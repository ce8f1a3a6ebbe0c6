/*
 * Streams a clip through one OpenAL source: decoded chunks are queued as buffers, and played ones
 * are taken off and deleted. `Create` opens the decoder and claims the source, `Feed` must queue
 * something before `StartTogether` has anything to play, and further `Feed` calls keep the queue
 * ahead of the device. `buffers` mirrors the source's queue, oldest first.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <cmath>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_decoder.h"

namespace {

// About two seconds lie ready, which is enough to play on while a scene loads.
constexpr size_t FRAMES_IN_A_BUFFER = 8192;
constexpr size_t MOST_BUFFERS = 12;
constexpr int BUFFERS_IN_A_FEED = 2;

constexpr float HIGHEST_GAIN = 4;
/// The device glides to a new gain within one of its periods; this outlasts the longest.
constexpr double FADE_SECONDS = 0.06;

}  // namespace

std::unique_ptr<Voice> Voice::Create(std::shared_ptr<AudioClip> clip, double fromSeconds) {
    std::unique_ptr<SoundDecoder> decoder = clip->Open();
    if (!decoder) return nullptr;
    ALuint channel = 0;
    alGenSources(1, &channel);
    // If no source could be made, `channel` is still 0, which names none.
    if (!alIsSource(channel)) return nullptr;
    decoder->Seek(fromSeconds);
    return std::make_unique<Voice>(channel, std::move(clip), std::move(decoder));
}

void Voice::StartTogether(const std::vector<Voice*>& voices) {
    std::vector<ALuint> channels;
    channels.reserve(voices.size());
    for (const Voice* voice : voices) channels.push_back(voice->channel);
    if (!channels.empty()) alSourcePlayv(static_cast<ALsizei>(channels.size()), channels.data());
}

Voice::Voice(unsigned channel, std::shared_ptr<AudioClip> clip, std::unique_ptr<SoundDecoder> decoder)
    : channel(channel), clip(std::move(clip)), decoder(std::move(decoder)) {
    alSourcef(channel, AL_MAX_GAIN, HIGHEST_GAIN);
    // The position only carries the pan, so distance must not lower the gain.
    alSourcef(channel, AL_ROLLOFF_FACTOR, 0);
    alSourcei(channel, AL_DIRECT_CHANNELS_SOFT, this->decoder->Channels() == 2);
}

Voice::~Voice() {
    // The source goes first, since OpenAL refuses to delete buffers that are still queued on one.
    alDeleteSources(1, &channel);
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

void Voice::SetMix(Mix mix) {
    alSourcef(channel, AL_GAIN, mix.gain);
    alSourcef(channel, AL_PITCH, mix.pitch);
    // Keeps the source at distance 1: a pan of 0.6 gives (0.6, 0, -0.8). Beyond -1 to 1 the root
    // would be NaN.
    alSource3f(channel, AL_POSITION, mix.pan, 0, -std::sqrt(1 - mix.pan * mix.pan));
}

void Voice::Feed(bool loop) {
    DiscardPlayedBuffers();
    for (int fed = 0; fed < BUFFERS_IN_A_FEED && buffers.size() < MOST_BUFFERS; ++fed) {
        if (!QueueBuffer(loop)) return;
    }
}

void Voice::FadeOut(double seconds) {
    // The first call counts no time, as the gain only drops now. At 0.04 seconds a call, the fade
    // is over on the third.
    if (std::exchange(isFading, true)) fadedSeconds += seconds;
    alSourcef(channel, AL_GAIN, 0);
}

bool Voice::IsWaiting() const {
    return Query(AL_SOURCE_STATE) == AL_INITIAL;
}

bool Voice::HasRunDry() const {
    // Stopping after the last buffer of an exhausted clip is its normal end, not a shortage.
    return !isExhausted && Query(AL_SOURCE_STATE) == AL_STOPPED;
}

bool Voice::IsSilent() const {
    return fadedSeconds >= FADE_SECONDS || Query(AL_SOURCE_STATE) != AL_PLAYING;
}

int Voice::Query(int property) const {
    ALint value = 0;
    alGetSourcei(channel, property, &value);
    return value;
}

void Voice::DiscardPlayedBuffers() {
    const int played = Query(AL_BUFFERS_PROCESSED);
    if (played == 0) return;
    // OpenAL hands back the oldest names first, the same ones that already stand at the front of
    // `buffers`.
    alSourceUnqueueBuffers(channel, played, buffers.data());
    alDeleteBuffers(played, buffers.data());
    buffers.erase(buffers.begin(), buffers.begin() + played);
}

bool Voice::QueueBuffer(bool loop) {
    // Shared by all voices to spare allocations, so only one thread at a time may feed.
    static std::vector<float> samples;
    samples.resize(FRAMES_IN_A_BUFFER * decoder->Channels());
    size_t filled = 0;
    while (filled < samples.size()) {
        // Rewinding in mid-buffer joins the clip's end to its start without a gap.
        if (loop && decoder->IsAtEnd()) decoder->Seek(0);
        const size_t count = decoder->Read(std::span(samples).subspan(filled));
        if (count == 0) break;
        filled += count;
    }
    samples.resize(filled);
    isExhausted = samples.empty();
    if (isExhausted) {
        // Nothing read before the promised end means damage; at the end it is just the end.
        if (!decoder->IsAtEnd()) clip->ReportDamage("it breaks off early");
        return false;
    }
    ALuint& buffer = buffers.emplace_back();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, decoder->Channels() == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), decoder->SampleRate());
    alSourceQueueBuffers(channel, 1, &buffer);
    return true;
}

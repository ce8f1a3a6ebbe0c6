/*
 * Wraps an OpenAL device and its context, for the speakers or for a loopback that mixes into
 * memory. Both openers go through `Adopt`, which makes the context current. `Advance` renders
 * loopback sound into a buffer that `TakeRecording` empties; for speakers it does nothing.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <utility>

#include "engine/audio/audio.h"

struct AudioDevice::Handles {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    // Declared after the device so that it is destroyed before it, as a context must not outlive
    // its device.
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    bool isLoopback = false;
};

namespace {

std::unique_ptr<AudioDevice> Adopt(ALCdevice* device, std::vector<ALCint> attributes, bool isLoopback) {
    if (!device) return nullptr;
    auto handles = std::make_unique<AudioDevice::Handles>();
    handles->device.reset(device);
    handles->isLoopback = isLoopback;
    // The 0 ends the attribute list, so these come after the caller's own pairs.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    handles->context.reset(alcCreateContext(device, attributes.data()));
    if (!handles->context || !alcMakeContextCurrent(handles->context.get())) return nullptr;
    return std::make_unique<AudioDevice>(std::move(handles));
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    return Adopt(alcOpenDevice(nullptr), {}, false);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    const std::vector<ALCint> format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,           ALC_FREQUENCY,   audio::RECORDING_RATE};
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), format, true);
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

AudioDevice::~AudioDevice() {
    // The handles are freed after this body, and a context should not be current when it is
    // destroyed.
    alcMakeContextCurrent(nullptr);
}

void AudioDevice::Advance(double seconds) {
    if (!handles->isLoopback) return;
    framesOwed += seconds * audio::RECORDING_RATE;
    // Whole frames only, with the rest carried over: 0.0167 s is 736.47 frames, so 736 are mixed
    // now and 0.47 is added to the next call.
    const auto frames = static_cast<ALCsizei>(std::lround(framesOwed));
    if (frames <= 0) return;
    framesOwed -= frames;
    const size_t start = recording.size();
    recording.resize(start + 2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(handles->device.get(), recording.data() + start, frames);
}

std::vector<float> AudioDevice::TakeRecording() {
    return std::exchange(recording, {});
}

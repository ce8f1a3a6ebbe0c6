/*
 * Moves the sounds on by the engine's clock and passes them to a device if one is open. Sources
 * add playbacks; `Step` advances these, updates their voices, removes the finished ones and then
 * announces those that began.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/playback.h"
#include "engine/core/frame.h"
#include "engine/core/logs.h"
#include "engine/core/math.h"

namespace audio {
namespace {

std::array<float, 2> groupDecibels{};
float listenerVolume = 1;
double lastStepTime = 0;
std::unique_ptr<AudioDevice> device;
std::vector<std::unique_ptr<Playback>> playbacks;

void UpdateVoices(double seconds) {
    std::vector<Voice*> waiting;
    for (const auto& playback : playbacks) {
        if (Voice* voice = playback->UpdateVoice(seconds)) waiting.push_back(voice);
    }
    // The waiting voices are gathered first and started in one call, so that they begin together.
    Voice::StartTogether(waiting);
}

}  // namespace

void SetGroupVolume(MixerGroup group, float decibels) {
    groupDecibels.at(static_cast<size_t>(group)) = decibels;
}

float GroupVolume(MixerGroup group) {
    return groupDecibels.at(static_cast<size_t>(group));
}

void SetListenerVolume(float volume) {
    listenerVolume = Clamp01(volume);
}

float ListenerVolume() {
    return listenerVolume;
}

Event<const StartedSound&>& Started() {
    static Event<const StartedSound&> event;
    return event;
}

bool OpenSpeakers() {
    Close();
    device = AudioDevice::OpenSpeakers();
    if (!device) logs::Info("There is no sound device, so the game will be silent.");
    return device != nullptr;
}

bool StartRecording() {
    Close();
    device = AudioDevice::OpenLoopback();
    return device != nullptr;
}

std::vector<float> TakeRecording() {
    return device ? device->TakeRecording() : std::vector<float>();
}

void Close() {
    // Voices cannot outlast the device, so they go first. The playbacks stay, and `UpdateVoice`
    // gives them new voices at their current position once a device is open again.
    for (const auto& playback : playbacks) playback->DropVoice();
    device.reset();
}

void ForgetRun() {
    playbacks.clear();
    groupDecibels = {};
    listenerVolume = 1;
    lastStepTime = 0;
}

Playback& AddPlayback(AudioSource& source, std::shared_ptr<AudioClip> clip) {
    return *playbacks.emplace_back(std::make_unique<Playback>(source, std::move(clip)));
}

void Step() {
    // The real time since the last step: if that ran at 10.00 and this one runs at 10.02,
    // `seconds` is 0.02.
    const double seconds = frame::RealTime() - std::exchange(lastStepTime, frame::RealTime());
    std::vector<StartedSound> started;
    for (const auto& playback : playbacks) {
        if (std::optional<StartedSound> sound = playback->Advance(seconds)) started.push_back(std::move(*sound));
    }
    if (device) {
        device->Advance(seconds);
        UpdateVoices(seconds);
    }
    std::erase_if(playbacks, [](const auto& playback) { return playback->IsFinished(); });
    // Handlers run after the loops over `playbacks`, since one that plays a sound adds to that
    // list.
    for (const StartedSound& sound : started) Started().Fire(sound);
}

}  // namespace audio

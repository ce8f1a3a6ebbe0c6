#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

/// Every source plays through one of these, so that a player can switch music and effects separately.
enum class MixerGroup { Effects, Music };

/// What a sound was like at the moment it began. The volume is the source's own, before the mixer's.
struct StartedSound {
    std::string clip;
    float pitch = 1;
    float volume = 1;
    bool loop = false;
};

/// The mixer. Sources keep time by the engine's clock, so they play and end alike whether their sound goes to the
/// speakers, to a recording or, as at first, nowhere.
namespace audio {

/// This many decibels, or fewer, is silence.
inline constexpr float OFF_DECIBELS = -80;

/// 0 dB is full volume.
void SetGroupVolume(MixerGroup group, float decibels);
float GroupVolume(MixerGroup group);

/// From 0 to 1, over all sources but those that bypass it.
void SetListenerVolume(float volume);
float ListenerVolume();

/// Fires at the end of the frame in which a sound begins, however muted it is.
Event<const StartedSound&>& Started();

/// Sends the sound to the speakers. When there are none, this logs a line, answers false and leaves the game silent.
bool OpenSpeakers();

inline constexpr int RECORDING_RATE = 44100;

/// Sends the sound to a recording instead, which grows with every frame by as much as the engine's clock.
bool StartRecording();
/// What has been recorded since it was last taken: left and right samples in turn, from -1 to 1.
std::vector<float> TakeRecording();

/// Lets go of the speakers or the recording.
void Close();
/// For the game loop's shutdown, after `Close`: the volumes as at start-up, and no sound left over.
void ForgetRun();

/// For the game loop: moves every sound on, and hands this frame's changes to the device together.
void Step();

}  // namespace audio

void RegisterAudio();

/*
 * Keeps the enabled listeners in the order of enabling, so disabling the last hands hearing back
 * to the one before.
 */
#include "engine/audio/audio_listener.h"

namespace {

std::vector<AudioListener*> enabledListeners;

}  // namespace

AudioListener* AudioListener::Current() {
    return enabledListeners.empty() ? nullptr : enabledListeners.back();
}

void AudioListener::OnEnable() {
    enabledListeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(enabledListeners, this);
}

#pragma once

#include "engine/audio/audio_source.h"

/// Clears a placed sound's node away once the sound has played.
class SoundSource : public Component {
public:
    static void Describe(Type<SoundSource>& type);

    bool canDestroy = false;

private:
    void OnFrame() override;

    Ref<AudioSource> source;
};

/*
 * Destroys its own node once the source is silent, provided that it was heard or marked before.
 */
#include "world/audio/sound_source.h"

void SoundSource::Describe(Type<SoundSource>& type) {
    type.Field("source", &SoundSource::source).Watch("canDestroy", &SoundSource::canDestroy);
}

void SoundSource::OnFrame() {
    if (source->IsPlaying()) {
        canDestroy = true;
    } else if (canDestroy) {
        Owner().Destroy();
    }
}

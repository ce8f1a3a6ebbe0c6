/*
 * Puts off reading a sound until `Open` or `Length` needs it. `Open` reads the bytes once and
 * gives each caller a new decoder over the same shared copy; `Length` opens one just to learn the
 * duration.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_decoder.h"
#include "engine/core/logs.h"

std::shared_ptr<AudioClip> AudioClip::Decode(const AssetEntry& entry) {
    auto clip = std::make_shared<AudioClip>();
    clip->entry = entry;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string bytes) {
    auto clip = std::make_shared<AudioClip>();
    clip->bytes = std::make_shared<const std::string>(std::move(bytes));
    return clip;
}

double AudioClip::Length() {
    if (!length) Open();
    return length.value_or(0);
}

std::unique_ptr<SoundDecoder> AudioClip::Open() {
    // A clip that failed to open is not tried again. One whose damage showed only later has a
    // length by then, and still opens.
    if (isDamaged && !length) return nullptr;
    try {
        if (!bytes) bytes = std::make_shared<const std::string>(entry.Read());
        auto decoder = std::make_unique<SoundDecoder>(bytes);
        length = decoder->Length();
        return decoder;
    } catch (const DataError& error) {
        ReportDamage(error.what());
        return nullptr;
    }
}

void AudioClip::ReportDamage(std::string_view reason) {
    if (!std::exchange(isDamaged, true)) logs::Error("The sound \"{}\" is damaged: {}", Name(), reason);
}

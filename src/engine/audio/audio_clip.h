#pragma once

#include <optional>

#include "engine/assets/asset.h"

class SoundDecoder;

/// A sound or a piece of music: FLAC, Ogg Vorbis or WAV, mono or stereo. Its file is read when it is first needed
/// and stays compressed; whatever plays it decodes a little at a time. A damaged clip logs one error and is silent.
class AudioClip : public Asset {
public:
    static constexpr const char* KIND = "sound";
    static std::string FileName(std::string_view name) { return std::string(name) + ".sound"; }
    static std::shared_ptr<AudioClip> Decode(const AssetEntry& entry);

    /// A clip from the bytes of a sound file.
    static std::shared_ptr<AudioClip> FromBytes(std::string bytes);

    /// In seconds; 0 when the clip is damaged.
    double Length();

    /// A reader at the clip's start, or none when the clip is damaged.
    std::unique_ptr<SoundDecoder> Open();
    /// For a reader that finds the damage only on its way through the file.
    void ReportDamage(std::string_view reason);

private:
    AssetEntry entry;
    std::shared_ptr<const std::string> bytes;
    std::optional<double> length;
    bool isDamaged = false;
};

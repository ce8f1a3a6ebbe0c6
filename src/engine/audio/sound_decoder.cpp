/*
 * Decodes a sound file held in memory into floats through libsndfile. The library fetches its
 * bytes through the `MemoryFile` callbacks, whose `offset` serves as its file position. The
 * constructor opens and checks the stream; from then on `Seek` and `Read` keep `frame` in step
 * with the library, and `IsAtEnd` compares it with the promised count.
 */
#include "engine/audio/sound_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/value.h"

namespace {

/// A stream whose end is missing claims to be endless.
constexpr double LONGEST_SECONDS = 3600;

/// Bytes in memory, behind the calls with which the library reads a file.
struct MemoryFile {
    std::shared_ptr<const std::string> bytes;
    sf_count_t offset = 0;

    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(*Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).offset; }

    static sf_count_t Seek(sf_count_t distance, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_CUR ? Tell(self) : whence == SEEK_END ? Size(self) : 0;
        // The clamp keeps the offset between 0 and the size: at 90 of 100 bytes, a move of 50 is
        // cut to 10.
        return Of(self).offset = origin + std::clamp(distance, -origin, Size(self) - origin);
    }

    static sf_count_t Read(void* into, sf_count_t count, void* self) {
        // `copy` throws for a start beyond the end, which `Seek` cannot leave behind; at the end
        // itself it copies 0 bytes.
        const auto copied = static_cast<sf_count_t>(Of(self).bytes->copy(static_cast<char*>(into), count, Tell(self)));
        Of(self).offset += copied;
        return copied;
    }
};

}  // namespace

struct SoundDecoder::File {
    // Declared before `handle` and so destroyed after it, as the library may use it until
    // `sf_close` returns.
    MemoryFile memory;
    SF_INFO info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> handle{nullptr, sf_close};
    sf_count_t frame = 0;
};

SoundDecoder::SoundDecoder(std::shared_ptr<const std::string> bytes) : file(std::make_unique<File>()) {
    SF_VIRTUAL_IO calls{MemoryFile::Size, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    file->memory.bytes = std::move(bytes);
    file->handle.reset(sf_open_virtual(&calls, SFM_READ, &file->info, &file->memory));
    if (!file->handle) throw DataError(sf_strerror(nullptr));
    if (Channels() > 2) throw DataError("it has more than two channels");
    // The negated form also refuses the NaN that 0 frames at a rate of 0 would give.
    if (!(Length() > 0 && Length() < LONGEST_SECONDS)) throw DataError("it has no sensible length");
}

SoundDecoder::~SoundDecoder() = default;

int SoundDecoder::Channels() const {
    return file->info.channels;
}

int SoundDecoder::SampleRate() const {
    return file->info.samplerate;
}

double SoundDecoder::Length() const {
    return static_cast<double>(file->info.frames) / SampleRate();
}

void SoundDecoder::Seek(double seconds) {
    // Stopping at the last frame means that a successful seek leaves at least one frame to read.
    const auto frame = std::clamp<sf_count_t>(std::llround(seconds * SampleRate()), 0, file->info.frames - 1);
    if (frame != file->frame && sf_seek(file->handle.get(), frame, SEEK_SET) == frame) file->frame = frame;
}

size_t SoundDecoder::Read(std::span<float> samples) {
    const sf_count_t wanted = std::ssize(samples) / Channels();
    const sf_count_t frames = std::max<sf_count_t>(sf_readf_float(file->handle.get(), samples.data(), wanted), 0);
    file->frame += frames;
    return frames * Channels();
}

bool SoundDecoder::IsAtEnd() const {
    return file->frame >= file->info.frames;
}

/*
 * Turns a clip into the bytes of a sound file by having libsndfile write to a temporary file and
 * reading that back. Clips of up to ten seconds become 16-bit FLAC and longer ones Ogg Vorbis. Ogg
 * pages are then given a fixed serial number.
 */
#include "pack/sound/encoder.h"

#include <ogg/ogg.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace sound {
namespace {

constexpr double LONGEST_LOSSLESS_SECONDS = 10;

/// Gives every page of an Ogg stream the same serial number. The encoder draws one at random, which would make
/// each build's package differ from the last.
void FixSerialNumber(std::string& bytes) {
    constexpr long SERIAL_AT = 14;
    constexpr long SEGMENT_COUNT_AT = 26;
    auto* page = reinterpret_cast<unsigned char*>(bytes.data());
    for (const unsigned char* end = page + bytes.size(); page < end;) {
        // The header ends with a table of segment sizes, and their sum is the body's size. Two
        // segments of 255 and 10 bytes make a header of 29 and a body of 265.
        const long headerSize = SEGMENT_COUNT_AT + 1 + page[SEGMENT_COUNT_AT];
        const long bodySize = std::accumulate(page + SEGMENT_COUNT_AT + 1, page + headerSize, 0L);
        std::fill_n(page + SERIAL_AT, 4, 1);
        ogg_page parts{page, headerSize, page + headerSize, bodySize};
        // The checksum covers the serial number, so it must be computed after the change, or
        // readers would reject the page.
        ogg_page_checksum_set(&parts);
        page += headerSize + bodySize;
    }
}

void Write(int descriptor, const Channels& channels, int format) {
    // The Vorbis encoder puts all that it is given at once on the stack.
    constexpr std::size_t BLOCK = 4096;
    SF_INFO info{};
    info.samplerate = SAMPLE_RATE;
    info.channels = static_cast<int>(channels.size());
    info.format = format;
    // `false` leaves the descriptor open when the sound file closes, as it belongs to the caller's
    // FILE.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_fd(descriptor, SFM_WRITE, &info, false), sf_close);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));

    // Needs at least one channel, and all of the same length.
    const std::size_t length = channels[0].size();
    for (std::size_t start = 0; start < length; start += BLOCK) {
        Signal block;
        for (std::size_t i = start; i < std::min(start + BLOCK, length); ++i) {
            // The samples are interleaved: left, right, left, right for music.
            for (const Signal& channel : channels) block.push_back(channel[i]);
        }
        // Counts single values, not frames: a full stereo block is 8192.
        if (sf_write_float(file.get(), block.data(), std::ssize(block)) != std::ssize(block)) {
            throw std::runtime_error(sf_strerror(file.get()));
        }
    }
}

}  // namespace

std::string Encode(const Channels& channels) {
    // The system deletes the file when it is closed, which the pointer does on every way out.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> scratch(std::tmpfile(), std::fclose);
    if (!scratch) throw std::runtime_error("cannot make a temporary file");
    const bool lossless = Seconds(channels[0].size()) <= LONGEST_LOSSLESS_SECONDS;
    // Write closes its sound file before it returns, so the encoder's last bytes are in the file
    // when it is read below.
    Write(fileno(scratch.get()), channels,
          lossless ? SF_FORMAT_FLAC | SF_FORMAT_PCM_16 : SF_FORMAT_OGG | SF_FORMAT_VORBIS);

    std::fseek(scratch.get(), 0, SEEK_END);
    std::string bytes(std::ftell(scratch.get()), '\0');
    std::rewind(scratch.get());
    if (std::fread(bytes.data(), 1, bytes.size(), scratch.get()) != bytes.size()) {
        throw std::runtime_error("cannot read a temporary file");
    }
    if (!lossless) FixSerialNumber(bytes);
    return bytes;
}

}  // namespace sound

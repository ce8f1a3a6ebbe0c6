#include "pack/atlas/page.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int CHANNELS = 4;
constexpr int EXTRUSION = 4;
/// Beyond this, pages take much longer to write and shrink very little.
constexpr int COMPRESSION_LEVEL = 4;

std::string BigEndian(uint32_t number) {
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

std::string Chunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type).append(data);
    return BigEndian(data.size()) + body + BigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

std::string Deflated(const std::vector<uint8_t>& bytes) {
    const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
        libdeflate_alloc_compressor(COMPRESSION_LEVEL), libdeflate_free_compressor);
    const size_t room = libdeflate_zlib_compress_bound(compressor.get(), bytes.size());
    const auto buffer = std::make_unique_for_overwrite<char[]>(room);
    return {buffer.get(), libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), buffer.get(), room)};
}

/// A row as PNG has it: a filter byte, here always 0 for none, and the texels.
size_t RowLength(glm::ivec2 size) {
    return 1 + static_cast<size_t>(size.x) * CHANNELS;
}

}  // namespace

Page::Page(glm::ivec2 size) : size(size), texels(RowLength(size) * size.y) {}

void Page::Put(const svg::Picture& picture, glm::ivec2 corner) {
    for (int y = -EXTRUSION; y < picture.height + EXTRUSION; ++y) {
        const uint8_t* from = &picture.texels[size_t{CHANNELS} * picture.width * std::clamp(y, 0, picture.height - 1)];
        uint8_t* to = &texels[RowLength(size) * (corner.y + y) + 1 + CHANNELS * corner.x];
        for (int x = -EXTRUSION; x < picture.width + EXTRUSION; ++x) {
            std::memcpy(to + CHANNELS * x, from + CHANNELS * std::clamp(x, 0, picture.width - 1), CHANNELS);
        }
    }
}

// Flat art packs well without row filters, and unfiltered rows are by far the quickest to read back.
std::string Page::EncodePng() const {
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", BigEndian(size.x) + BigEndian(size.y) + eightBitRgba) +
           Chunk("IDAT", Deflated(texels)) + Chunk("IEND", "");
}

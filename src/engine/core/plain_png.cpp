/*
 * Reads and writes one narrow kind of PNG without a general decoder. Decoding checks bytes at
 * fixed offsets, inflates into the image's own pixel memory, then closes the gaps left by the
 * filter bytes and flips the rows. Encoding runs the other way: rows from the top behind zero
 * bytes, one compressed stream, three chunks.
 */
#include "engine/core/plain_png.h"

#include <libdeflate.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace std::string_view_literals;

// Where things lie in a file whose data chunk follows its header.
constexpr size_t FORMAT_AT = 24;
// The 8-byte signature, 8 bytes of header length and type and 8 of width and height make 24. Five
// format bytes, a 4-byte CRC and the next chunk's 4-byte length make 37.
constexpr size_t CHUNK_TYPE_AT = 37;
constexpr size_t DATA_AT = 41;
// The `sv` suffix keeps the zeros, at which a plain C string would end.
constexpr std::string_view EIGHT_BIT_RGBA = "\x08\x06\0\0\0"sv;

/// Beyond this, pages take much longer to write and shrink very little.
constexpr int COMPRESSION_LEVEL = 4;

std::string BigEndian(uint32_t number) {
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

// The length counts the data alone, but the CRC covers the type as well.
std::string Chunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type).append(data);
    return BigEndian(data.size()) + body + BigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

std::string Deflated(std::span<const uint8_t> bytes) {
    const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
        libdeflate_alloc_compressor(COMPRESSION_LEVEL), libdeflate_free_compressor);
    const size_t room = libdeflate_zlib_compress_bound(compressor.get(), bytes.size());
    const auto buffer = std::make_unique_for_overwrite<char[]>(room);
    return {buffer.get(), libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), buffer.get(), room)};
}

// With no place to report the actual size, libdeflate succeeds only when the stream yields exactly
// `length` bytes.
bool Inflate(std::string_view stream, char* target, size_t length) {
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    return libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), target, length, nullptr) ==
           LIBDEFLATE_SUCCESS;
}

}  // namespace

std::optional<Image> DecodePlainPng(std::string_view bytes, Vec2i size) {
    if (bytes.size() < DATA_AT || !bytes.substr(FORMAT_AT).starts_with(EIGHT_BIT_RGBA)) return std::nullopt;
    if (!bytes.substr(CHUNK_TYPE_AT).starts_with("IDAT")) return std::nullopt;

    // Each row arrives after a byte that names its filter; spare rows make room for those until they are squeezed out.
    const size_t rowLength = size.x * sizeof(Pixel);
    // One filter byte per row must fit. With 4-byte pixels, a 1 by 10 image needs 10 more bytes,
    // and 10 / 4 + 1 = 3 spare rows give 12.
    Image image(size.x, size.y + static_cast<int>(size.y / rowLength) + 1);
    char* const rows = reinterpret_cast<char*>(image.pixels.data());
    if (!Inflate(bytes.substr(DATA_AT), rows, (rowLength + 1) * size.y)) return std::nullopt;
    for (int y = 0; y < size.y; ++y) {
        const char* row = rows + y * (rowLength + 1);
        if (*row != 0) return std::nullopt;
        // Row y moves down by y + 1 bytes, so source and target may overlap. Going upwards through
        // memory, no move reaches a row that is still to come.
        std::memmove(rows + y * rowLength, row + 1, rowLength);
    }
    image.height = size.y;
    image.pixels.resize(static_cast<size_t>(size.x) * size.y);
    image.FlipRows();
    return image;
}

std::string EncodePlainPng(Vec2i size, std::span<const uint8_t> rows) {
    return std::string("\x89PNG\r\n\x1a\n") +
           Chunk("IHDR", BigEndian(size.x) + BigEndian(size.y) + std::string(EIGHT_BIT_RGBA)) +
           Chunk("IDAT", Deflated(rows)) + Chunk("IEND", "");
}

std::string EncodePlainPng(const Image& image) {
    const size_t rowLength = 1 + image.width * sizeof(Pixel);
    // The vector starts zeroed, so the first byte of each row already says "no filter".
    std::vector<uint8_t> rows(rowLength * image.height);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&rows[rowLength * y + 1], &image.At(0, image.height - 1 - y), rowLength - 1);
    }
    return EncodePlainPng({image.width, image.height}, rows);
}

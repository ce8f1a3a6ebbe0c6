#include "engine/core/plain_png.h"

#include <libdeflate.h>

#include <cstring>
#include <memory>

namespace {

using namespace std::string_view_literals;

// Where things lie in a file whose data chunk follows its header.
constexpr size_t FORMAT_AT = 24;
constexpr size_t CHUNK_TYPE_AT = 37;
constexpr size_t DATA_AT = 41;
constexpr std::string_view EIGHT_BIT_RGBA = "\x08\x06\0\0\0"sv;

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
    Image image(size.x, size.y + static_cast<int>(size.y / rowLength) + 1);
    char* const rows = reinterpret_cast<char*>(image.pixels.data());
    if (!Inflate(bytes.substr(DATA_AT), rows, (rowLength + 1) * size.y)) return std::nullopt;
    for (int y = 0; y < size.y; ++y) {
        const char* row = rows + y * (rowLength + 1);
        if (*row != 0) return std::nullopt;
        std::memmove(rows + y * rowLength, row + 1, rowLength);
    }
    image.height = size.y;
    image.pixels.resize(static_cast<size_t>(size.x) * size.y);
    image.FlipRows();
    return image;
}

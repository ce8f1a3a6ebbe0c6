#include "pack/atlas/page.h"

#include <algorithm>
#include <cstring>

#include "engine/core/plain_png.h"

namespace {

constexpr int CHANNELS = 4;
constexpr int EXTRUSION = 4;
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
    return EncodePlainPng(size, texels);
}

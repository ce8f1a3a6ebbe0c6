#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/image.h"

/// Pictures squeezed into the blocks that GL samples as they are (S3TC, in its DXT5 form): each 4x4 pixels in 16
/// bytes, a quarter of what they take whole. The 8 bytes of alpha are two levels and a 3-bit choice per pixel between
/// them; the 8 of colour two RGB565 colours and a 2-bit choice between them and the two thirds between. Blocks and the
/// pixels in them run as the rows of an `Image` do. Made for premultiplied pixels: clear pixels stay clear.
namespace blocks {

constexpr int BYTES_A_BLOCK = 16;

/// What one level of blocks takes: a block for each started 4x4 of pixels.
size_t Bytes(int width, int height);
std::string Compress(const Image& premultiplied);
/// From `Bytes(width, height)` bytes.
Image Decompress(std::string_view blocks, int width, int height);

/// A picture and the smaller levels that GL samples when it is drawn small, each made from the last by
/// `Image::Halve`, squeezed in one file.
struct Chain {
    int width = 0;
    int height = 0;
    /// The blocks of each level, the whole picture first. They point into the file that the chain was read from.
    std::vector<std::string_view> levels;

    static std::string Encode(Image premultiplied, int levels);
    /// None when the file is no such chain or is cut short.
    static std::optional<Chain> Read(std::string_view file);
    int LevelWidth(int level) const { return std::max(width >> level, 1); }
    int LevelHeight(int level) const { return std::max(height >> level, 1); }
};

}  // namespace blocks

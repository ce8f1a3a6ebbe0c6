/*
 * Checks that pictures survive block compression closely enough and that a file of ever smaller
 * picture levels is read back whole or not at all. The first test sends painted pictures through
 * RoundTrip, which also checks the compressed size, and holds the worst channel error to a limit
 * for each picture. The second encodes a chain, then halves the source picture step by step beside
 * it to compare every level. LargestDifference is the shared measure, so both pictures must have
 * the same size before it is called.
 */
#include "engine/core/blocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Returns the worst error of any one channel, not a sum or a mean, so a single bad pixel shows.
// The loop runs over the pixels of the first picture and reads the same index in the second, which
// must therefore hold at least as many. Two empty pictures give 0.
int LargestDifference(const Image& one, const Image& other) {
    int largest = 0;
    for (size_t index = 0; index < one.pixels.size(); ++index) {
        const Pixel a = one.pixels[index], b = other.pixels[index];
        largest =
            std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    }
    return largest;
}

Image Painted(int width, int height, const std::function<Pixel(int x, int y)>& paint) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.At(x, y) = paint(x, y);
    }
    return image;
}

Image RoundTrip(const Image& image) {
    const std::string squeezed = blocks::Compress(image);
    // The size is checked before unpacking, so a failure here points at Compress rather than at
    // Decompress.
    EXPECT_EQ(squeezed.size(), blocks::Bytes(image.width, image.height));
    return blocks::Decompress(squeezed, image.width, image.height);
}

}  // namespace

TEST(Blocks, WhatArtIsMadeOfComesBackCloseAndClearStaysClear) {
    const Pixel purple{90, 40, 140, 255};
    const struct {
        const char* what;
        Image image;
        int largestDifference;
    } cases[] = {
        {"clear", Image(8, 8), 0},
        {"one colour, as 565 keeps it", Image(8, 8, purple), 4},
        {"an outline on a fill",
         Painted(8, 8,
                 [&](int x, int) {
                     return x < 3 ? purple : Pixel{250, 200, 60, 255};
                 }),
         4},
        {"the soft edge of a shape, premultiplied",
         Painted(8, 4,
                 [](int x, int) {
                     // The eight columns run from 0 to 255: x = 1 gives 255 / 7 = 36 and x = 7
                     // gives 255. The colour equals the alpha because it is premultiplied.
                     const auto a = uint8_t(x * 255 / 7);
                     return Pixel{a, a, a, a};
                 }),
         10},
        {"a smooth shading",
         Painted(16, 16,
                 [](int x, int y) {
                     return Pixel{uint8_t(100 + x * 4), uint8_t(50 + y * 3), 120, 255};
                 }),
         8},
        {"a size that is no multiple of four",
         Painted(6, 5, [&](int x, int y) { return (x + y) % 5 ? purple : Pixel{}; }), 40},
    };
    for (const auto& [what, image, largest] : cases) {
        const Image back = RoundTrip(image);
        // These must hold before the pixels are compared, as LargestDifference and the loop below
        // index both pictures alike.
        ASSERT_EQ(back.width, image.width) << what;
        ASSERT_EQ(back.height, image.height) << what;
        EXPECT_LE(LargestDifference(back, image), largest) << what;
        for (size_t index = 0; index < image.pixels.size(); ++index) {
            // Pixels that were wholly clear must come back exactly so, whatever the limit of the
            // case allows. In the 6 by 5 picture, (0, 0) and (5, 0) are clear among purple ones,
            // and the limit of 40 does not cover them.
            if (image.pixels[index] == Pixel{}) {
                EXPECT_EQ(back.pixels[index], Pixel{}) << what << " at " << index;
            }
        }
    }
}

TEST(Blocks, AChainHoldsEachLevelAsHalvingMakesItAndReadsOnlyWhatIsWhole) {
    // Colours along one line, as a block can hold them, but changing along both axes.
    const Image picture = Painted(64, 36, [](int x, int y) {
        // The sum reaches 63 + 2 * 35 = 133 at the far corner, giving 177, 88 and 67, so no
        // channel wraps round in its uint8_t.
        const int along = x + 2 * y;
        return Pixel{uint8_t(along * 4 / 3), uint8_t(along * 2 / 3), uint8_t(200 - along), 255};
    });
    const std::string file = blocks::Chain::Encode(picture, 4);
    const std::optional<blocks::Chain> chain = blocks::Chain::Read(file);
    ASSERT_TRUE(chain);
    ASSERT_EQ(chain->levels.size(), 4u);
    Image level = picture;
    for (int index = 0; index < 4; ++index) {
        // Halving builds on the level before: 64 by 36, then 32 by 18, 16 by 9 and 8 by 4. Level 0
        // is the picture itself and must not be halved.
        if (index > 0) level.Halve();
        EXPECT_EQ(chain->LevelWidth(index), level.width);
        EXPECT_EQ(chain->LevelHeight(index), level.height);
        EXPECT_LE(LargestDifference(blocks::Decompress(chain->levels[index], level.width, level.height), level), 24)
            << index;
    }
    // Level 0 is 4 by 2 and level 1 is 2 by 1. A third would have to halve a height of 1, so the
    // chain ends early though 4 levels were asked for.
    EXPECT_EQ(blocks::Chain::Read(blocks::Chain::Encode(Image(4, 2), 4))->levels.size(), 2u)
        << "no level smaller than a pixel";

    std::string absurd = file;
    absurd[5] = '\x7f';
    // One byte short, one byte too many, another beginning, a changed byte at the right length, a
    // mere stub, and nothing: Read must answer each with an empty optional.
    for (const std::string& damaged : {file.substr(0, file.size() - 1), file + "x", "PNG" + file.substr(3), absurd,
                                       file.substr(0, 10), std::string()}) {
        EXPECT_FALSE(blocks::Chain::Read(damaged)) << damaged.size();
    }
}

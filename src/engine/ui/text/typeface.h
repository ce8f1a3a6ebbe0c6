#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// A glyph as distances to its edge: 128 on the edge, more inside. Rows run from the top.
struct DistanceField {
    int width = 0;
    int height = 0;
    /// The top-left corner, in texels from the pen on the baseline.
    int left = 0;
    int top = 0;
    std::vector<uint8_t> texels;
};

/// One font file. Lengths are in ems unless they say otherwise.
class Typeface {
public:
    static constexpr int TEXELS_PER_EM = 64;
    /// How far from a glyph's edge its distances reach, in texels.
    static constexpr int SPREAD = 6;
    /// The most that `Rasterise` can thicken a glyph, in texels.
    static constexpr int MOST_GROWTH = 24;

    /// Bytes that are no font give a typeface without glyphs.
    explicit Typeface(std::string fileBytes);
    ~Typeface();

    bool IsUsable() const;
    bool Has(char32_t letter) const;
    float Advance(char32_t letter) const;
    float Kerning(char32_t left, char32_t right) const;
    /// The letter with its edge pushed outwards by `growth` texels.
    DistanceField Rasterise(char32_t letter, float growth) const;

private:
    struct File;
    std::unique_ptr<File> file;
};

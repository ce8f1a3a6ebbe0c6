#pragma once

#include "pack/svg/sheet.h"

namespace svg {

/// What `pack draw` shows of a file.
struct Preview {
    std::filesystem::path file;
    /// Texels per unit.
    float scale = 1;
    /// As in `data-colors`.
    std::string colors;
    /// Top-level groups; empty: all.
    std::vector<std::string> only;
    /// Each picture in a labelled cell, in place of the file as it lies.
    bool grid = false;
    std::string background = "#dfe6ee";
};

/// Draws a file for a person to look at, with the nearest `art/palette.yaml` above it or the working folder.
void WritePreview(const Preview& preview, const std::filesystem::path& png);

}  // namespace svg

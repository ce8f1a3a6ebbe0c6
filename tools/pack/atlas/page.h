#pragma once

#include <string>

#include "pack/svg/sheet.h"

/// An atlas page being painted.
class Page {
public:
    explicit Page(glm::ivec2 size);

    /// Copies a picture to `corner`, from the top-left, and repeats its edges outwards so that filtering does not fade
    /// them. Pictures whose margins do not overlap may be put from several threads.
    void Put(const svg::Picture& picture, glm::ivec2 corner);
    /// An ordinary 8-bit RGBA file, except that its colours are premultiplied: the pictures' texels as they are, and as
    /// GL draws them. Viewers show their soft edges darker than they are.
    std::string EncodePng() const;

private:
    glm::ivec2 size;
    std::vector<uint8_t> texels;
};

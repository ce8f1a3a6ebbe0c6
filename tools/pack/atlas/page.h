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
    /// With straight alpha, such that premultiplying gives exactly the pictures' texels again.
    std::string EncodePng() const;

private:
    glm::ivec2 size;
    std::vector<uint8_t> texels;
};

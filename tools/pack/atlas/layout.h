#pragma once

#include <glm/vec2.hpp>
#include <vector>

/// The longest side of an atlas page, in texels.
constexpr int PAGE_SIDE = 4096;
/// The room round each picture on a page, in texels: enough for the first mipmaps not to mix neighbours.
constexpr int PICTURE_MARGIN = 6;
constexpr int LONGEST_PICTURE_SIDE = PAGE_SIDE - 2 * PICTURE_MARGIN;

struct Placement {
    /// Which of the sizes that were given.
    size_t picture = 0;
    /// From the page's top-left.
    glm::ivec2 corner{0};
};

struct PageLayout {
    glm::ivec2 size{0};
    std::vector<Placement> placements;
};

/// Spreads pictures of these sizes, none beyond `LONGEST_PICTURE_SIDE`, over few and small pages.
std::vector<PageLayout> LayOutPages(const std::vector<glm::ivec2>& sizes);

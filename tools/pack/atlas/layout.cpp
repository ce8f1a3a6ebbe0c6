/*
 * Places rectangles on as few and as small pages as a simple search finds, using stb_rect_pack.
 * LayOutPages turns sizes into grid cells and fills page after page until nothing waits. BestPage
 * tries narrower widths for each, and Fill does one packing and turns cells back into texels.
 */
#include "pack/atlas/layout.h"

#include <stb_rect_pack.h>

#include <glm/glm.hpp>
#include <stdexcept>

namespace {

/// Pictures are placed on a grid of this many texels, so that moving one does not change how its mipmaps look.
constexpr int GRID = 4;
constexpr int PAGE_CELLS = PAGE_SIDE / GRID;
constexpr int NARROWEST_PAGE_CELLS = 16;

// Adds a margin on both sides and rounds up to whole cells: 65 texels with margins take (65 + 3) /
// 4 = 17.
int Cells(int texels) {
    return (texels + 2 * PICTURE_MARGIN + GRID - 1) / GRID;
}

// Takes its own copy of the list, because the packer writes positions into it and BestPage needs
// it again.
PageLayout Fill(std::vector<stbrp_rect> waiting, int widthInCells) {
    // One node per column lets stb_rect_pack work without rounding widths.
    std::vector<stbrp_node> nodes(widthInCells);
    stbrp_context context;
    stbrp_init_target(&context, widthInCells, PAGE_CELLS, nodes.data(), widthInCells);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
    PageLayout page;
    for (const stbrp_rect& rect : waiting) {
        if (!rect.was_packed) continue;
        page.placements.push_back({static_cast<size_t>(rect.id), glm::ivec2(rect.x, rect.y) * GRID + PICTURE_MARGIN});
        page.size = glm::max(page.size, glm::ivec2(rect.x + rect.w, rect.y + rect.h) * GRID);
    }
    return page;
}

/// A full page, or the smallest that takes all that is waiting.
PageLayout BestPage(const std::vector<stbrp_rect>& waiting) {
    PageLayout best = Fill(waiting, PAGE_CELLS);
    for (int width = PAGE_CELLS * 7 / 8; width >= NARROWEST_PAGE_CELLS; width = width * 7 / 8) {
        PageLayout page = Fill(waiting, width);
        // The first narrower width that leaves a picture out ends the search, so a page cannot win
        // on area by holding less.
        if (page.placements.size() < waiting.size()) break;
        if (page.size.x * page.size.y < best.size.x * best.size.y) best = std::move(page);
    }
    return best;
}

}  // namespace

std::vector<PageLayout> LayOutPages(const std::vector<glm::ivec2>& sizes) {
    std::vector<stbrp_rect> waiting(sizes.size());
    for (size_t index = 0; index < sizes.size(); ++index) {
        waiting[index].id = static_cast<int>(index);
        waiting[index].w = Cells(sizes[index].x);
        waiting[index].h = Cells(sizes[index].y);
    }
    std::vector<PageLayout> pages;
    while (!waiting.empty()) {
        const PageLayout& page = pages.emplace_back(BestPage(waiting));
        // An empty page means that nothing left can be placed; without this the loop would not
        // end.
        if (page.placements.empty()) throw std::invalid_argument("a picture is larger than a page");
        // Sized for all pictures, not just the waiting ones, because ids keep their original index
        // while the list shrinks.
        std::vector<bool> placed(sizes.size());
        for (const Placement& placement : page.placements) placed[placement.picture] = true;
        std::erase_if(waiting, [&](const stbrp_rect& rect) { return placed[rect.id]; });
    }
    return pages;
}

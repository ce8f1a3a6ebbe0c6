/*
 * Draws a sheet to a PNG, either as one picture or as a grid of labelled cells, one per group.
 * Each drawing is rasterised into a cell first, because the canvas size depends on the finished
 * pictures. Arrange then gives grid cells their corners, and only after that is the canvas made
 * and painted from back to front: the background, then each picture, followed in a grid by its
 * label and frame.
 */
#include "pack/svg/preview.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>

namespace svg {
namespace {

namespace fs = std::filesystem;

constexpr int GRID_WIDTH = 1600;
constexpr int GAP = 14;
constexpr int LABEL_HEIGHT = 20;
constexpr int FONT_SIZE = 12;
// An estimate for reserving room, as labels are not measured.
constexpr int LETTER_WIDTH = 7;

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

struct Cell {
    std::string label;
    Picture picture;
    std::optional<glm::vec2> pivot;
    glm::ivec2 corner{0};
};

Colors NearestPalette(const fs::path& file) {
    for (const fs::path& start : {fs::absolute(file).parent_path(), fs::current_path()}) {
        // The climb ends at the root, which has no relative path; the root's parent is the root
        // itself.
        for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
            const fs::path palette = folder / "content/art/palette.yaml";
            if (fs::exists(palette)) return LoadPalette(palette);
        }
    }
    return {};
}

Cell MakeCell(Drawing drawing, float scale) {
    // The preview's scale takes the place of the density that the sheet asks for.
    drawing.density = scale;
    Cell cell{"", Rasterise(drawing), {}};
    // From file units to texels of this picture: at scale 2, a pivot of (15,5) in a box whose
    // corner is (10,0) lands at (10,10).
    if (drawing.pivot) cell.pivot = (*drawing.pivot - cell.picture.box.corner) * scale;
    return cell;
}

/// Puts the cells in rows and answers the size of the whole.
glm::ivec2 Arrange(std::vector<Cell>& cells) {
    glm::ivec2 pen(GAP);
    glm::ivec2 size(GAP);
    for (Cell& cell : cells) {
        const int width = std::max(cell.picture.width, static_cast<int>(cell.label.size()) * LETTER_WIDTH) + GAP;
        // The first test keeps a cell that is wider than the grid from leaving an empty row before
        // it.
        if (pen.x > GAP && pen.x + width > GRID_WIDTH) pen = {GAP, size.y};
        cell.corner = {pen.x, pen.y + LABEL_HEIGHT};
        pen.x += width;
        size = {std::max(size.x, pen.x), std::max(size.y, cell.corner.y + cell.picture.height + GAP)};
    }
    return size;
}

void Paint(cairo_t* cairo, Picture picture, glm::ivec2 corner) {
    // The picture comes by value because cairo wants blue first and its texels are swapped in
    // place.
    for (size_t at = 0; at < picture.texels.size(); at += 4) std::swap(picture.texels[at], picture.texels[at + 2]);
    const Surface surface(cairo_image_surface_create_for_data(picture.texels.data(), CAIRO_FORMAT_ARGB32, picture.width,
                                                              picture.height, picture.width * 4),
                          cairo_surface_destroy);
    cairo_set_source_surface(cairo, surface.get(), corner.x, corner.y);
    cairo_paint(cairo);
    // Makes the context let go of the surface, whose texels end with this call, and leaves black
    // for the label.
    cairo_set_source_rgb(cairo, 0, 0, 0);
}

void Annotate(cairo_t* cairo, const Cell& cell) {
    cairo_set_font_size(cairo, FONT_SIZE);
    cairo_move_to(cairo, cell.corner.x, cell.corner.y - FONT_SIZE / 2.0);
    cairo_show_text(cairo, cell.label.c_str());
    cairo_set_source_rgba(cairo, 0, 0, 0, 0.15);
    cairo_set_line_width(cairo, 1);
    // The half texels centre a line of width 1 on the texels just outside the picture.
    cairo_rectangle(cairo, cell.corner.x - 0.5, cell.corner.y - 0.5, cell.picture.width + 1, cell.picture.height + 1);
    cairo_stroke(cairo);
    if (!cell.pivot) return;
    cairo_set_source_rgb(cairo, 1, 0, 0);
    cairo_rectangle(cairo, cell.corner.x + cell.pivot->x - 2, cell.corner.y + cell.pivot->y - 2, 4, 4);
    cairo_fill(cairo);
}

Picture Backdrop(glm::ivec2 size, const std::string& color) {
    Drawing drawing;
    drawing.where = "the background";
    // Going through the rasteriser, the colour may be written in the ways that SVG accepts for a
    // fill.
    drawing.markup = fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>)", color);
    drawing.box = Box{{0, 0}, size};
    drawing.density = 1;
    return Rasterise(drawing);
}

}  // namespace

void WritePreview(const Preview& preview, const fs::path& png) {
    const Colors palette = NearestPalette(preview.file);
    const Colors overrides = ParseColors(preview.colors, palette);
    const Sheet sheet(preview.file, palette);
    std::vector<Cell> cells;
    if (preview.grid) {
        for (const std::string& id : preview.only.empty() ? sheet.Ids() : preview.only) {
            Cell& cell = cells.emplace_back(MakeCell(sheet.Group(id, overrides), preview.scale));
            // The size is in file units, and for a cropped picture it is known only after
            // rasterising.
            cell.label = fmt::format("{} {:.0f}x{:.0f}", id, cell.picture.box.size.x, cell.picture.box.size.y);
        }
    } else {
        cells.push_back(MakeCell(sheet.Whole(overrides, preview.only), preview.scale));
    }
    // Without a grid the single cell keeps corner 0 and fills the canvas exactly.
    const glm::ivec2 size = preview.grid ? Arrange(cells) : glm::ivec2(cells[0].picture.width, cells[0].picture.height);

    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface.get()), cairo_destroy);
    Paint(cairo.get(), Backdrop(size, preview.background), {0, 0});
    for (const Cell& cell : cells) {
        Paint(cairo.get(), cell.picture, cell.corner);
        if (preview.grid) Annotate(cairo.get(), cell);
    }
    if (cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("{}: cannot be written", png.string()));
    }
}

}  // namespace svg

/*
 * Lays labelled pictures out in rows on white pages and writes the pages as PNG files. Add fixes a
 * picture's place at once, using the cursor as the corner of the next cell on the last page, so
 * the order of calls is the order on the sheet. Drawing waits until Save, which rasterises a
 * page's labels from SVG markup and then copies the pictures in.
 */
#include "sheet/contact_sheet.h"

#include <fmt/core.h>

#include <cstring>

#include "engine/core/text.h"
#include "pack/svg/sheet.h"

namespace {

/// Picture viewers shrink anything much larger.
constexpr int PAGE_HEIGHT = 1800;
constexpr int GAP = 4;
constexpr int LABEL_HEIGHT = 20;
constexpr int LETTER_WIDTH = 8;

std::string Escaped(std::string_view label) {
    // Ampersands go first; the other way round, the one in "&lt;" would be escaped again.
    return text::Replace(text::Replace(label, "&", "&amp;"), "<", "&lt;");
}

}  // namespace

void ContactSheet::Add(Image picture, std::string label) {
    // A label of 10 bytes counts as 80 pixels, so above a picture 50 wide it sets the cell's
    // width, 84 with the gap.
    const int width = std::max(picture.width, static_cast<int>(label.size()) * LETTER_WIDTH) + GAP;
    const int height = picture.height + LABEL_HEIGHT + GAP;
    if (cursor.x > 0 && cursor.x + width > pageWidth) EndRow();
    // Pages break only at the start of a row, so a tall picture added later in a row may reach
    // past the page height. Requiring cursor.y > 0 keeps an oversized picture from leaving an
    // empty page before it.
    if (pages.empty() || (cursor.x == 0 && cursor.y > 0 && cursor.y + height > PAGE_HEIGHT)) {
        pages.emplace_back();
        cursor = {0, 0};
    }
    Page& page = pages.back();
    page.cells.push_back({std::move(picture), std::move(label), cursor + GAP});
    page.size = glm::max(page.size, cursor + Vec2i(width, height));
    cursor.x += width;
}

void ContactSheet::EndRow() {
    // The page's height so far is the bottom of its lowest cell, so the new row clears them all.
    if (!pages.empty()) cursor = {0, pages.back().size.y};
}

Image ContactSheet::Draw(const Page& page) {
    const Vec2i size = page.size + GAP;
    svg::Drawing paper{.where = "labels", .box = svg::Box{{0, 0}, size}, .density = 1};
    paper.markup = fmt::format(R"(<rect width="{}" height="{}" fill="#fff"/>)", size.x, size.y);
    for (const Cell& cell : page.cells) {
        paper.markup += fmt::format(
            R"(<text x="{}" y="{}" font-family="Quicksand" font-weight="bold" font-size="14" fill="#4a2c6b">{}</text>)",
            cell.place.x, cell.place.y + LABEL_HEIGHT - GAP, Escaped(cell.label));
    }
    const svg::Picture labels = svg::Rasterise(paper);

    Image image(size.x, size.y);
    // Relies on the raster having the page's size, which a density of 1 gives, and on both sharing
    // one pixel layout.
    std::memcpy(static_cast<void*>(image.pixels.data()), labels.texels.data(), labels.texels.size());
    image.FlipRows();
    for (const Cell& cell : page.cells) {
        // After the flip, row 0 is the bottom one. On a page 200 high, a picture 100 high placed
        // at y 4 starts at row 200 - 4 - 20 - 100 = 76.
        const int bottom = size.y - cell.place.y - LABEL_HEIGHT - cell.picture.height;
        for (int y = 0; y < cell.picture.height; ++y) {
            std::copy_n(&cell.picture.At(0, y), cell.picture.width, &image.At(cell.place.x, bottom + y));
        }
    }
    return image;
}

std::vector<Path> ContactSheet::Save(const Path& file) const {
    std::vector<Path> written;
    for (const Page& page : pages) {
        Path path = std::filesystem::absolute(file);
        if (!written.empty()) path.replace_filename(fmt::format("{}-{}.png", file.stem().string(), written.size() + 1));
        files::Write(path, Draw(page).EncodePng());
        written.push_back(path);
    }
    return written;
}

Path ContactSheet::SaveFirst(const Path& file) const {
    if (pages.empty()) throw std::runtime_error("there is nothing to draw");
    Path path = std::filesystem::absolute(file);
    // A page has at least one cell, because Add creates a page only to put a cell on it.
    files::Write(path, pages.front().cells.front().picture.EncodePng());
    return path;
}

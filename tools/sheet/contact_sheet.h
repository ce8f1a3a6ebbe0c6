#pragma once

#include "engine/core/files.h"
#include "engine/core/image.h"

/// Labelled pictures, laid out in rows like words, over as many pages as they need.
class ContactSheet {
public:
    explicit ContactSheet(int pageWidth) : pageWidth(pageWidth) {}

    void Add(Image picture, std::string label);
    /// What is added next starts a new row.
    void EndRow();
    /// Writes "name.png", and "name-2.png" and so on for further pages; returns their paths.
    std::vector<Path> Save(const Path& file) const;
    /// Writes the first picture by itself, with no label and no margin; throws when there is none.
    Path SaveFirst(const Path& file) const;

private:
    struct Cell {
        Image picture;
        std::string label;
        /// Of the top-left corner, from the page's top-left.
        Vec2i place;
    };

    struct Page {
        std::vector<Cell> cells;
        Vec2i size{0};
    };

    static Image Draw(const Page& page);

    int pageWidth;
    std::vector<Page> pages;
    Vec2i cursor{0};
};

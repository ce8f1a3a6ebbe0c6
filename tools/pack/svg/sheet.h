#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "pack/svg/colors.h"

/// Turns the SVG files of content/ into pixels. Faults are thrown as "file:line: message".
namespace svg {

class Document;

/// A rectangle in a file's coordinates, where y points down.
struct Box {
    glm::vec2 corner{0};
    glm::vec2 size{0};
};

/// One picture, ready to be rasterised. Equal drawings give equal pixels.
struct Drawing {
    /// "file:line", for messages.
    std::string where;
    /// Plain SVG elements that need nothing else.
    std::string markup;
    /// None: cropped to what it draws.
    std::optional<Box> box;
    /// In the file's coordinates; none: the middle.
    std::optional<glm::vec2> pivot;
    /// Left, bottom, right, top.
    glm::vec4 border{0};
    /// Texels per unit.
    float density = 1.5f;
    bool tile = false;
    bool solid = false;

    /// Cropping leaves one clear texel all round, for smooth edges when turned, except where edges have to meet.
    bool KeepsClearRim() const { return !tile && border == glm::vec4(0); }
};

/// A rasterised drawing.
struct Picture {
    /// The part of the file that the texels cover.
    Box box;
    int width = 0;
    int height = 0;
    /// Premultiplied RGBA, top row first.
    std::vector<uint8_t> texels;
};

/// An SVG file. It may be used from several threads.
class Sheet {
public:
    Sheet(const std::filesystem::path& file, Colors palette);

    /// Whether the root has `data-sheet`.
    bool HoldsMany() const;
    /// The ids of the top-level groups, in the file's order.
    std::vector<std::string> Ids() const;
    /// One top-level group. `overrides` replace the colours of the palette and of the root.
    Drawing Group(std::string_view id, const Colors& overrides = {}) const;
    /// The file as it lies, or only some of its top-level groups, inside its `viewBox`.
    Drawing Whole(const Colors& overrides = {}, const std::vector<std::string>& only = {}) const;

private:
    std::shared_ptr<const Document> document;
    Colors palette;
};

Picture Rasterise(const Drawing& drawing);

}  // namespace svg

/*
 * Turns a parsed SVG document into drawings, for one top-level group or for the whole file. For
 * each drawing a fresh composer gathers the markup, and the `data-` attributes fill in the rest.
 * The document is shared and const, and drawing stores nothing in the sheet.
 */
#include "pack/svg/sheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "pack/svg/composer.h"

namespace svg {
namespace {

// Other top-level elements, such as `defs` or a group without an id, are not pictures of their
// own.
bool IsPicture(const Element& element) {
    return element.tag == "g" && element.Has("id");
}

const Element& FindGroup(const Element& root, std::string_view id) {
    for (const Element& child : root.children) {
        // The first match wins; Ids is where a repeated id fails.
        if (IsPicture(child) && child.Get("id") == id) return child;
    }
    root.Fail(fmt::format("no top-level group \"{}\"", id));
}

Box ReadBox(const Element& element, std::string_view name) {
    const auto numbers = element.Numbers(name, 4);
    if (numbers[2] <= 0 || numbers[3] <= 0) element.Fail(fmt::format("{} is empty", name));
    return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

// Called for the root and then for a group, so the group's values replace the root's. `data-tile`
// and `data-solid` count by their presence, whatever the value, and add up: a group cannot switch
// off what the root has switched on.
void ReadSettings(const Element& element, Drawing& drawing) {
    drawing.where = element.Where();
    if (element.Has("data-box")) drawing.box = ReadBox(element, "data-box");
    if (element.Has("data-pivot")) {
        const auto numbers = element.Numbers("data-pivot", 2);
        drawing.pivot = {numbers[0], numbers[1]};
    }
    if (element.Has("data-border")) {
        const auto numbers = element.Numbers("data-border", 4);
        drawing.border = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    if (element.Has("data-density")) drawing.density = element.Numbers("data-density", 1)[0];
    if (drawing.density <= 0) element.Fail("data-density must be above 0");
    drawing.tile |= element.Has("data-tile");
    drawing.solid |= element.Has("data-solid");
}

}  // namespace

Sheet::Sheet(const std::filesystem::path& file, Colors palette)
    : document(std::make_shared<Document>(file)), palette(std::move(palette)) {}

bool Sheet::HoldsMany() const {
    return document->Root().Has("data-sheet");
}

std::vector<std::string> Sheet::Ids() const {
    std::vector<std::string> ids;
    for (const Element& child : document->Root().children) {
        if (!IsPicture(child)) continue;
        const std::string id = child.Get("id");
        if (std::ranges::count(ids, id) > 0) child.Fail(fmt::format("a second group \"{}\"", id));
        ids.push_back(id);
    }
    return ids;
}

Drawing Sheet::Group(std::string_view id, const Colors& overrides) const {
    const Element& group = FindGroup(document->Root(), id);
    Composer composer(document->Root(), palette, overrides);
    composer.Add(group);
    Drawing drawing;
    drawing.markup = composer.Text();
    ReadSettings(document->Root(), drawing);
    ReadSettings(group, drawing);
    return drawing;
}

Drawing Sheet::Whole(const Colors& overrides, const std::vector<std::string>& only) const {
    const Element& root = document->Root();
    Composer composer(root, palette, overrides);
    // In the order asked for, not that of the file.
    for (const std::string& id : only) composer.Add(FindGroup(root, id));
    if (only.empty()) {
        for (const Element& child : root.children) composer.Add(child);
    }
    Drawing drawing;
    drawing.markup = composer.Text();
    ReadSettings(root, drawing);
    // Comes after the settings, so a `viewBox` beats a `data-box`; with neither, the drawing is
    // cropped.
    if (root.Has("viewBox")) drawing.box = ReadBox(root, "viewBox");
    return drawing;
}

}  // namespace svg

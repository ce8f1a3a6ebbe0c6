/*
 * Writes a drawing's elements out again as SVG text. The constructor works out the root's style,
 * each Add appends to the body through Write, and Text joins the definitions and the body. On the
 * way down, Inherit derives an element's style from its parent's and Resolve rewrites its
 * attributes. References met there go through Define, which adds to the shared definitions while
 * the body is being written, so Text should be called after the last Add.
 */
#include "pack/svg/composer.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <set>

#include "pack/svg/geometry.h"

namespace svg {
namespace {

using Attributes = Element::Attributes;
using Names = std::set<std::string_view>;

// Counts nested elements as well as followed references, since both pass through Inherit.
constexpr int MAX_DEPTH = 64;
// Up and to the left, as y grows downwards in SVG.
constexpr glm::vec2 TOWARDS_THE_LIGHT{-0.7f, -0.9f};
// A shape whose smaller side is 50 gets a crescent of 5.5; the limits below take over under about
// 14 and above 100.
constexpr float CRESCENT_PER_SIZE = 0.11f;
constexpr float NARROWEST_CRESCENT = 1.5f;
constexpr float WIDEST_CRESCENT = 11;

const Names SHAPES{"path", "rect", "circle", "ellipse", "polygon", "polyline"};
// What describes the outline itself. WriteFinished repeats these on each copy of a shape and
// leaves the rest to the group around them.
const Names GEOMETRY{"d", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "points"};
// Write skips these where they stand. Define writes the ones that are referred to, WriteUse opens
// symbols, and StyleSheets collects styles.
const Names DRAWN_ONLY_BY_REFERENCE{"defs",    "symbol", "linearGradient", "radialGradient", "clipPath", "mask",
                                    "pattern", "filter", "marker",         "title",          "desc",     "style"};

// Quotes are included because Tag puts attribute values between double quotes.
std::string Escaped(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        if (letter == '<' || letter == '&' || letter == '"') {
            result += fmt::format("&#{};", static_cast<int>(letter));
        } else {
            result += letter;
        }
    }
    return result;
}

// Escapes the attribute values but not the content, which is taken for finished markup. Plain text
// must go through Escaped first.
std::string Tag(std::string_view tag, const Attributes& attributes, std::string_view content = "") {
    std::string text = fmt::format("<{}", tag);
    for (const auto& [name, value] : attributes) text += fmt::format(" {}=\"{}\"", name, Escaped(value));
    return text + fmt::format(">{}</{}>", content, tag);
}

/// Moves the named attributes out into a set of their own.
Attributes Take(Attributes& attributes, const Names& names) {
    Attributes taken;
    for (const std::string_view name : names) {
        if (auto found = attributes.find(name); found != attributes.end()) taken.insert(attributes.extract(found));
    }
    return taken;
}

// The changes win, because insert leaves names that are already there alone. Serves for colours as
// well as attributes.
Attributes With(const Attributes& attributes, Attributes changes) {
    changes.insert(attributes.begin(), attributes.end());
    return changes;
}

/// "#id" for "url(#id)".
std::optional<std::string> UrlIn(const std::string& value) {
    constexpr std::string_view OPENING = "url(";
    if (!value.starts_with(OPENING)) return {};
    // Without the brackets, "url(#sky)" leaves "#sky", the form in which Find is given references.
    return value.substr(OPENING.size(), value.find(')') - OPENING.size());
}

/// Runs a step that reads colours, and blames the element for what it does not understand.
template <class Step>
auto Blaming(const Element& element, Step step) {
    try {
        return step();
    } catch (const std::invalid_argument& error) {
        element.Fail(error.what());
    }
}

Colors OwnColors(const Element& element, const Colors& known) {
    return Blaming(element, [&] { return ParseColors(element.Get("data-colors"), known); });
}

std::string Filled(const Element& element, std::string_view text, const Colors& colors) {
    return Blaming(element, [&] { return FillInColors(text, colors); });
}

// Looks only at style elements directly under the given element or inside nested defs, and fills
// them all with the same colours.
std::string StyleSheets(const Element& element, const Colors& colors) {
    std::string text;
    for (const Element& child : element.children) {
        if (element.tag == "style") text += Tag("style", {}, Escaped(Filled(element, child.text, colors)));
        if (child.tag == "style" || child.tag == "defs") text += StyleSheets(child, colors);
    }
    return text;
}

/// A gradient's middle stop stands for it.
std::string MainColorOf(const Element& gradient, const Colors& colors) {
    // A gradient without stops borrows those of the one it refers to. Only one such step is taken,
    // so two empty gradients that name each other cannot loop.
    if (gradient.children.empty()) {
        const Element* base = gradient.document->Find(gradient.Get("href"));
        return base && !base->children.empty() ? MainColorOf(*base, colors) : "";
    }
    // Of three stops this is the second, and of two also the second.
    const Element& stop = gradient.children[gradient.children.size() / 2];
    return Filled(stop, stop.Get("stop-color"), colors);
}

}  // namespace

Composer::Composer(const Element& root, const Colors& palette, const Colors& overrides) {
    Style style;
    style.colors = With(palette, overrides);
    // The overrides go in twice: first so that var() in the root's own colours sees them, then
    // again so that they win. With "coat:#fff mane:var(--coat)" and an override of coat to #000,
    // both end up as #000.
    style.colors = With(With(style.colors, OwnColors(root, style.colors)), overrides);
    Element plainRoot{.tag = "g", .text = "", .attributes = root.attributes, .children = {}};
    plainRoot.document = root.document;
    plainRoot.line = root.line;
    // Inherit would apply data-colors once more and undo the overrides. The others belong to an
    // svg element, and the root is written as a group.
    Take(plainRoot.attributes, {"data-colors", "viewBox", "width", "height", "version"});
    rootStyle = Inherit(plainRoot, style);
    // The round joins and caps are defaults, which the root's own attributes replace.
    rootAttributes = With({{"stroke-linejoin", "round"}, {"stroke-linecap", "round"}}, Resolve(plainRoot, rootStyle));
    definitions = StyleSheets(root, rootStyle.colors);
}

void Composer::Add(const Element& element) {
    body += Write(element, rootStyle);
}

std::string Composer::Text() const {
    return Tag("defs", {}, definitions) + Tag("g", rootAttributes, body);
}

Composer::Style Composer::Inherit(const Element& element, Style style) {
    // References that lead back to themselves would otherwise recurse without end. Define passes
    // the depth on for this reason.
    if (++style.depth > MAX_DEPTH) element.Fail("this refers to itself");
    if (element.Has("data-colors")) style.colors = With(style.colors, OwnColors(element, style.colors));
    if (element.Has("data-line")) style.lineWidth = element.Numbers("data-line", 1)[0];
    if (element.Has("data-shade")) style.shadeWidth = element.Numbers("data-shade", 1)[0];
    // The parent's matrix stays on the left, so the element's own transform acts first, as in SVG.
    if (element.Has("transform")) style.toPicture *= LinearPart(element.Get("transform"));
    if (element.Has("fill")) {
        style.fill = Filled(element, element.Get("fill"), style.colors);
        // Kept together with the fill, because a shape that inherits it may come from another
        // document, where the same id can mean something else.
        style.fillDocument = element.document;
    }
    const bool outlined = element.HasClass("toon") || element.HasClass("line");
    const bool shaded = element.HasClass("toon") || element.HasClass("shade");
    // One of these classes replaces both settings: "line" inside a "toon" group turns shading off,
    // and "flat" turns off both. Without them the parent's settings stay.
    if (outlined || shaded || element.HasClass("flat")) {
        style.outlined = outlined;
        style.shaded = shaded;
    }
    return style;
}

std::string Composer::Write(const Element& element, const Style& inherited) {
    if (element.tag.empty()) return Escaped(element.text);
    if (DRAWN_ONLY_BY_REFERENCE.contains(element.tag)) return "";
    const Style style = Inherit(element, inherited);
    if (element.tag == "use") return WriteUse(element, style);
    // A clip path needs only the bare shape, and a fill of "none" leaves nothing to shade or to
    // take a line colour from.
    const bool finished = (style.outlined || style.shaded) && !style.clipping && style.fill != "none";
    if (finished && SHAPES.contains(element.tag)) return WriteFinished(element, style);
    return Tag(element.tag, Resolve(element, style), WriteChildren(element, style));
}

std::string Composer::WriteChildren(const Element& element, const Style& style) {
    std::string text;
    for (const Element& child : element.children) text += Write(child, style);
    return text;
}

std::string Composer::WriteUse(const Element& use, Style style) {
    const Element* target = use.document->Find(use.Get("href"));
    if (!target) use.Fail(fmt::format("unknown reference \"{}\"", use.Get("href")));
    if (target->document != use.document) {
        // The other drawing's own colours serve as defaults: those already in force where it is
        // used win.
        style.colors = With(OwnColors(target->document->Root(), style.colors), style.colors);
    }
    Attributes attributes = Resolve(use, style);
    const Attributes size = Take(attributes, {"width", "height"});
    Take(attributes, {"x", "y"});
    // x and y become a translation after the use's own transform, so "scale(2)" with an x of 5
    // moves the target by 10.
    attributes["transform"] += fmt::format(" translate({} {})", use.Get("x", "0"), use.Get("y", "0"));
    if (style.clipping) {
        // A clip path takes no groups, so the shape itself is moved.
        attributes["transform"] += " " + target->Get("transform");
        // The use's attributes win over the shape's, transform included, which is why the shape's
        // own transform was joined to it above.
        return Tag(target->tag, With(Resolve(*target, style), attributes));
    }
    if (target->tag != "symbol") return Tag("g", attributes, Write(*target, style));
    // Write would skip a symbol, so its style is derived here and its children are written
    // directly.
    style = Inherit(*target, style);
    // A width or height on the use replaces the symbol's. Overflow is visible unless the symbol
    // says otherwise, as a nested svg would cut off what leaves its viewport.
    const Attributes viewport = With({{"overflow", "visible"}}, With(Resolve(*target, style), size));
    return Tag("g", attributes, Tag(target->Has("viewBox") ? "svg" : "g", viewport, WriteChildren(*target, style)));
}

// Stacks copies of the shape in a group: its own paint, the tint over all of it, its own paint
// again but moved towards the light and clipped to the outline, then the stroke. The tint remains
// visible only where the moved copy does not reach, which is the crescent. The order of the layers
// is what makes this work.
std::string Composer::WriteFinished(const Element& shape, const Style& style) {
    Attributes group = Resolve(shape, style);
    const Attributes outline = Take(group, GEOMETRY);
    const Attributes unstroked = With(outline, {{"stroke", "none"}});
    std::string layers = Tag(shape.tag, unstroked);
    // An unset width also differs from 0 and gets the natural size later; only an explicit 0 turns
    // the crescent off.
    if (style.shaded && style.shadeWidth != 0.f) {
        // Clipping follows clip-rule and ignores fill-rule, so the shape's rule is carried over to
        // keep holes open.
        const std::string clip =
            Define("clipPath", {}, Tag(shape.tag, With(outline, {{"clip-rule", shape.Get("fill-rule", "nonzero")}})));
        layers +=
            Tag(shape.tag,
                With(unstroked, {{"fill", std::string(SHADE_TINT)}, {"fill-opacity", fmt::to_string(SHADE_STRENGTH)}}));
        layers += Tag("g", {{"clip-path", fmt::format("url({})", clip)}},
                      Tag(shape.tag, With(unstroked, {{"transform", CrescentShift(shape, style)}})));
    }
    Attributes stroke = With(outline, {{"fill", "none"}});
    // A stroke the shape sets itself is on the group, and this copy inherits it.
    if (style.outlined && !shape.Has("stroke")) stroke["stroke"] = LineColor(shape, style);
    if (style.outlined && !shape.Has("stroke-width")) stroke["stroke-width"] = fmt::to_string(style.lineWidth);
    return Tag("g", group, layers + Tag(shape.tag, stroke));
}

std::string Composer::LineColor(const Element& shape, const Style& style) {
    const auto url = UrlIn(style.fill);
    const Element* gradient = url ? style.fillDocument->Find(*url) : nullptr;
    // A url whose gradient is not found is passed on as it is. Tone does not understand it, and
    // the check below reports it.
    const auto color = Tone(gradient ? MainColorOf(*gradient, style.colors) : style.fill, "line");
    if (!color) shape.Fail(fmt::format("an outline needs a fill such as #rrggbb, not \"{}\"", style.fill));
    return *color;
}

// For an outlined shape of 40 by 60 with a line of 3 and no transform, the width is 4.4 + 1.5 =
// 5.9 and the result "translate(-3.62 -4.66)".
std::string Composer::CrescentShift(const Element& shape, const Style& style) {
    const glm::vec2 size = RoughSize(shape);
    const float natural = std::clamp(std::min(size.x, size.y) * CRESCENT_PER_SIZE, NARROWEST_CRESCENT, WIDEST_CRESCENT);
    // The outline covers the crescent's outer edge.
    const float width = style.shadeWidth.value_or(natural + (style.outlined ? style.lineWidth / 2 : 0));
    // The light stays at the upper left however the shape is turned or mirrored.
    const bool flattened = glm::determinant(style.toPicture) == 0;
    // The shift is applied in the shape's own coordinates, so the transform is undone first: under
    // a left-right mirror, x becomes 0.7. A matrix with determinant 0 has no inverse.
    const glm::vec2 direction = flattened ? TOWARDS_THE_LIGHT : glm::inverse(style.toPicture) * TOWARDS_THE_LIGHT;
    // Normalising drops the scale that the inverse brought in, so the width is in the shape's own
    // units.
    const glm::vec2 shift = glm::normalize(direction) * width;
    return fmt::format("translate({:.2f} {:.2f})", shift.x, shift.y);
}

Attributes Composer::Resolve(const Element& element, const Style& style) {
    Attributes attributes;
    for (const auto& [name, value] : element.attributes) {
        // Define hands out fresh ids, the data attributes have done their work in Inherit, and
        // WriteUse replaces the href of a use by its target.
        if (name == "id" || name.starts_with("data-") || (name == "href" && element.tag == "use")) continue;
        if (const auto url = UrlIn(value)) {
            attributes[name] = fmt::format("url({})", Define(element, *url, style));
        } else if (name == "href" && value.starts_with('#')) {
            attributes[name] = Define(element, value, style);
        } else {
            attributes[name] = Filled(element, value, style.colors);
        }
    }
    return attributes;
}

std::string Composer::Define(const Element& user, std::string_view reference, const Style& style) {
    const Element* target = user.document->Find(reference);
    if (!target) user.Fail(fmt::format("unknown reference \"{}\"", reference));
    // Only colours and depth carry over. A fill, outline or shade of the user must not leak into
    // what it refers to.
    Style fresh;
    fresh.colors = style.colors;
    fresh.depth = style.depth;
    fresh.clipping = target->tag == "clipPath";
    fresh = Inherit(*target, fresh);
    return Define(target->tag, Resolve(*target, fresh), WriteChildren(*target, fresh));
}

std::string Composer::Define(const std::string& tag, Attributes attributes, const std::string& content) {
    // The text without an id is the key, so equal definitions share one entry, while a gradient
    // used with two sets of colours gets two. Ids count up from "d0" in order of first use.
    const auto [entry, isNew] =
        idOfDefinition.emplace(Tag(tag, attributes, content), fmt::format("d{}", idOfDefinition.size()));
    attributes["id"] = entry->second;
    if (isNew) definitions += Tag(tag, attributes, content);
    return "#" + entry->second;
}

}  // namespace svg

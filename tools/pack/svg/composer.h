#pragma once

#include <glm/mat2x2.hpp>
#include <optional>

#include "pack/svg/colors.h"
#include "pack/svg/element.h"

namespace svg {

/// Rewrites elements as plain SVG: uses are written out, colours filled in and the house style drawn. Only the
/// definitions that are referred to come along, so the text changes only when the picture does.
class Composer {
public:
    /// `overrides` win over the root's `data-colors`, which win over the palette.
    Composer(const Element& root, const Colors& palette, const Colors& overrides);

    /// Adds a child of the root.
    void Add(const Element& element);
    /// The content for an `<svg>` element.
    std::string Text() const;

private:
    /// What an element inherits.
    struct Style {
        Colors colors;
        std::string fill;
        /// The document in which a `url(#id)` fill is to be found.
        const Document* fillDocument = nullptr;
        float lineWidth = 3;
        std::optional<float> shadeWidth;
        bool outlined = false;
        bool shaded = false;
        bool clipping = false;
        glm::mat2 toPicture{1};
        int depth = 0;
    };

    static Style Inherit(const Element& element, Style style);
    static std::string LineColor(const Element& shape, const Style& style);
    static std::string CrescentShift(const Element& shape, const Style& style);

    std::string Write(const Element& element, const Style& inherited);
    std::string WriteChildren(const Element& element, const Style& style);
    std::string WriteUse(const Element& use, Style style);
    std::string WriteFinished(const Element& shape, const Style& style);
    Element::Attributes Resolve(const Element& element, const Style& style);
    std::string Define(const Element& user, std::string_view reference, const Style& style);
    std::string Define(const std::string& tag, Element::Attributes attributes, const std::string& content);

    Style rootStyle;
    Element::Attributes rootAttributes;
    std::map<std::string, std::string> idOfDefinition;
    std::string definitions;
    std::string body;
};

}  // namespace svg

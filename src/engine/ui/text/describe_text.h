/*
 * Lets a component that holds a `TextStyle` and a `TextFinish` expose their members under flat
 * names. `T` needs members called `text`, `style` and `finish`. A null given for the text empties
 * it.
 */
#pragma once

#include "engine/scene/type.h"
#include "engine/ui/text/text_style.h"

/// Lists `text`, and the members of `style` and `finish` as fields of the component itself.
template <class T>
void DescribeText(Type<T>& type) {
    // Two member pointers are followed in turn: `size` reads and writes `self.style.size`.
    const auto field = [&type](const char* name, auto group, auto member) {
        // Both accessors capture the pointers by value, so they hold no reference to this
        // function's locals.
        type.Property(
            name, [=](const T& self) { return self.*group.*member; },
            [=](T& self, auto value) { self.*group.*member = value; });
    };
    // A number serves as a text: `text: 125`.
    type.Property(
        "text", [](const T& self) { return Value(self.text); },
        [](T& self, const Value& value) { self.text = value.IsNull() ? "" : value.ToText(); });
    field("font", &T::style, &TextStyle::font);
    field("size", &T::style, &TextStyle::size);
    field("lineSpacing", &T::style, &TextStyle::lineSpacing);
    field("align", &T::style, &TextStyle::align);
    field("wrap", &T::style, &TextStyle::wrap);
    field("richText", &T::style, &TextStyle::richText);
    field("outline", &T::finish, &TextFinish::outline);
    field("outlineColor", &T::finish, &TextFinish::outlineColor);
    field("shadow", &T::finish, &TextFinish::shadow);
    field("shadowColor", &T::finish, &TextFinish::shadowColor);
}

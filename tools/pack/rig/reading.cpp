/*
 * Small checked readers shared by the steps that build a rig. Malformed input fails on the value
 * at fault, while null counts as a missing member where a reader allows for it.
 */
#include "pack/rig/reading.h"

#include <fmt/format.h>

namespace rigs {

void AllowOnly(const Value& map, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : map.AsMap()) {
        if (std::ranges::find(known, key) != known.end()) continue;
        value.Fail(fmt::format("unknown key '{}' (known: {})", key, fmt::join(known, ", ")));
    }
}

Vec2 ReadPoint(const Value& value) {
    if (!value.IsList() || value.AsList().size() != 2) value.Fail("expected a point, [x, y]");
    return {value.AsList()[0].AsFloat(), value.AsList()[1].AsFloat()};
}

Color ReadColor(const Value& value) {
    const auto color = Color::FromHex(value.ToText());
    if (!color) value.Fail("expected a colour in quotes, \"#rrggbb\"");
    return *color;
}

float NumberOr(const Value& value, float fallback) {
    // Only null takes the fallback; a value of the wrong kind still goes to AsFloat.
    return value.IsNull() ? fallback : value.AsFloat();
}

bool IsSet(const Value& flag) {
    return !flag.IsNull() && flag.AsBool();
}

Value::List OneOrMany(const Value& value) {
    // Null is not wrapped, so a missing member does not become an item of its own.
    return value.IsList() || value.IsNull() ? value.AsList() : Value::List(1, value);
}

}  // namespace rigs

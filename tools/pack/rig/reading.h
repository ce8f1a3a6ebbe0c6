#pragma once

#include <initializer_list>

#include "engine/core/math.h"
#include "engine/core/value.h"

/// Turns content/rigs into packaged rigs. Faults are thrown as "file:line: message".
namespace rigs {

/// Fails on a member of `map` that is not among `known`.
void AllowOnly(const Value& map, std::initializer_list<std::string_view> known);

Vec2 ReadPoint(const Value& value);
Color ReadColor(const Value& value);
float NumberOr(const Value& value, float fallback);
bool IsSet(const Value& flag);
/// The items of a list, or a lone value as the only one.
Value::List OneOrMany(const Value& value);

}  // namespace rigs

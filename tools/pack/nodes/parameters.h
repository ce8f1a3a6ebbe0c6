#pragma once

#include <map>

#include "engine/core/value.h"

/// The values that `$name` stands for.
using Parameters = std::map<std::string, Value, std::less<>>;

/// Fills in `$name` and `${name}` throughout a value, in keys too. A text that is nothing but one parameter becomes
/// that parameter's value, of whatever kind; `$$` is a dollar sign.
Value FillIn(const Value& value, const Parameters& parameters);

/// The same for a text that is to stay text. An unknown name is blamed on `origin`.
std::string FillInText(std::string_view text, const Parameters& parameters, const Value& origin);

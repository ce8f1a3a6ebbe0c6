#pragma once

#include <map>

#include "engine/core/value.h"

/// The values that `$name` stands for.
using Parameters = std::map<std::string, Value, std::less<>>;

/// Fills in `$name` and `${name}` throughout a value, in keys too. A text that is nothing but one parameter becomes
/// that parameter's value, of whatever kind; `$$` is a dollar sign. A text built round an argument from another file
/// remembers that argument's place, so that a mistake in it is reported where it was made.
Value FillIn(const Value& value, const Parameters& parameters);

/// The same for a text that is to stay text. An unknown name is blamed on `origin`.
std::string FillInText(std::string_view text, const Parameters& parameters, const Value& origin);

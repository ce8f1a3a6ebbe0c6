#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 text. None depends on the locale.
namespace text {

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view what, std::string_view with);
bool Contains(std::string_view text, std::string_view part);
/// These change ASCII letters only.
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);

/// The number that the whole text spells, blanks around it aside. Infinities and NaN are not numbers.
std::optional<int> ToInt(std::string_view text);
std::optional<int64_t> ToInt64(std::string_view text);
std::optional<double> ToDouble(std::string_view text);

}  // namespace text

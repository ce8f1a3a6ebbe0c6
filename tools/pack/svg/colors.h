#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace svg {

/// Named colours, each as "#rrggbb".
using Colors = std::map<std::string, std::string, std::less<>>;

/// A crescent is its shape's own paint under this much of this tint.
constexpr std::string_view SHADE_TINT = "#8a60c4";
constexpr float SHADE_STRENGTH = 0.22f;

/// Reads a YAML file of `name: "#rrggbb"` lines. A missing file has no colours.
Colors LoadPalette(const std::filesystem::path& file);

/// Reads "coat:#aee0ff mane:var(--pink)", looking names up in `known`. Throws std::invalid_argument.
Colors ParseColors(std::string_view text, const Colors& known);

/// Replaces each `var(--name)` in a text by its colour. Throws std::invalid_argument on an unknown name.
std::string FillInColors(std::string_view text, const Colors& known);

/// The "line", "shade" or "light" tone of a colour; none if the colour or the tone is not understood.
std::optional<std::string> Tone(std::string_view color, std::string_view tone);

}  // namespace svg

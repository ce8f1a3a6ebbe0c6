/*
 * Resolves colour names and mixes tones from them. LoadPalette and ParseColors build the maps of
 * names, and FillInColors puts their colours into text. The latter two share LookUp, which derives
 * a name it does not find, such as "coat-line", by handing the colour of "coat" to Tone. Nothing
 * is kept between calls.
 */
#include "pack/svg/colors.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

namespace svg {
namespace {

using Rgb = std::array<int, 3>;

// A strength of 0 would keep the colour and 1 would give the tint.
struct ToneRecipe {
    std::string_view name;
    std::string_view tint;
    float strength;
};

// Tone uses these tints without checking that they parse, so each must be a form ParseRgb accepts.
constexpr std::array TONES{ToneRecipe{"line", "#4a2c6b", 0.52f}, ToneRecipe{"shade", SHADE_TINT, SHADE_STRENGTH},
                           ToneRecipe{"light", "#ffffff", 0.55f}};

std::optional<Rgb> ParseRgb(std::string_view text) {
    if (text == "white") return Rgb{255, 255, 255};
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return {};
    // Digits per channel: 4 / 3 is 1 for "#abc", 7 / 3 is 2 for "#aabbcc".
    const size_t digits = text.size() / 3;
    Rgb rgb{};
    for (size_t channel = 0; channel < rgb.size(); ++channel) {
        const char* first = text.data() + 1 + channel * digits;
        if (std::from_chars(first, first + digits, rgb[channel], 16).ptr != first + digits) return {};
        // Doubles the digit: a is 10, and 10 * 17 = 170 is aa.
        if (digits == 1) rgb[channel] *= 0x11;
    }
    return rgb;
}

// An exact entry wins over a derived tone. Tones stack from the left: "coat-shade-line" is the
// line tone of the shade tone of "coat".
std::optional<std::string> LookUp(std::string_view name, const Colors& known) {
    if (auto found = known.find(name); found != known.end()) return found->second;
    const size_t dash = name.rfind('-');
    if (dash == name.npos) return {};
    const auto base = LookUp(name.substr(0, dash), known);
    return base ? Tone(*base, name.substr(dash + 1)) : std::nullopt;
}

}  // namespace

std::optional<std::string> Tone(std::string_view color, std::string_view tone) {
    auto rgb = ParseRgb(color);
    for (const ToneRecipe& recipe : TONES) {
        if (!rgb || recipe.name != tone) continue;
        const Rgb tint = *ParseRgb(recipe.tint);
        std::string mixed = "#";
        for (size_t channel = 0; channel < tint.size(); ++channel) {
            // The "light" tone of "#000" has channels of 255 * 0.55 = 140.25, rounded to 140,
            // which gives "#8c8c8c".
            mixed += fmt::format("{:02x}", std::lround(std::lerp((*rgb)[channel], tint[channel], recipe.strength)));
        }
        return mixed;
    }
    return {};
}

Colors LoadPalette(const std::filesystem::path& file) {
    Colors palette;
    if (!std::filesystem::exists(file)) return palette;
    for (const auto& entry : YAML::LoadFile(file)) {
        // Without quotes, YAML takes "#" after a space for the start of a comment and the value is
        // empty, hence the wording of the error.
        if (!ParseRgb(entry.second.Scalar())) {
            throw std::runtime_error(
                fmt::format("{}:{}: expected a colour in quotes", file.string(), entry.first.Mark().line + 1));
        }
        palette[entry.first.Scalar()] = entry.second.Scalar();
    }
    return palette;
}

Colors ParseColors(std::string_view text, const Colors& known) {
    Colors colors;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        const size_t colon = word.find(':');
        if (colon == word.npos || colon + 1 == word.size()) {
            throw std::invalid_argument(fmt::format("expected name:#rrggbb, not \"{}\"", word));
        }
        const std::string color = FillInColors(word.substr(colon + 1), known);
        // A bare name such as "mane:pink-light" works as well as var(). Names are sought in
        // `known` alone, so a word cannot use a colour defined earlier in the same text. What is
        // not a known name is kept as written.
        colors[word.substr(0, colon)] = LookUp(color, known).value_or(color);
    }
    return colors;
}

std::string FillInColors(std::string_view text, const Colors& known) {
    constexpr std::string_view OPENING = "var(--";
    std::string result;
    for (size_t start; (start = text.find(OPENING)) != text.npos;) {
        const size_t end = text.find(')', start);
        // Without a ")" the length is huge and substr stops at the end of the text; the check
        // below then throws.
        const std::string_view name = text.substr(start + OPENING.size(), end - start - OPENING.size());
        const auto color = LookUp(name, known);
        if (!color || end == text.npos) throw std::invalid_argument(fmt::format("unknown colour \"{}\"", name));
        result.append(text.substr(0, start)).append(*color);
        // The inserted colour is already in the result, so it is not searched for further names.
        text.remove_prefix(end + 1);
    }
    return result.append(text);
}

}  // namespace svg

/*
 * Turns YAML nodes into checked numbers, MIDI keys and timed steps. What this code finds wrong
 * goes to Reject, which throws with the mark of the node it was handed, so a caller never sees a
 * half-read result. Both step readers cut their text with Split and pass the words to AddStep in
 * playing order, which matters because "-" changes the step added last.
 */
#include "pack/sound/source_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "pack/sound/dsp.h"

namespace sound {
namespace {

constexpr double STRESSED = 1.2;
constexpr double UNSTRESSED = 0.7;

// Blank pieces are dropped, so a doubled divider counts once. Newlines are deleted and do not
// divide.
std::vector<std::string> Split(const std::string& text, char divider) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, divider);) {
        std::erase(piece, '\n');
        if (piece.find_first_not_of(' ') != std::string::npos) pieces.push_back(piece);
    }
    return pieces;
}

// The caller advances the time, so a rest only has to add nothing. The mark comes off before the
// split at "+", so in "C4+E4!" it stresses both notes.
void AddStep(std::vector<Step>& steps, std::string word, double start, double length, const YAML::Node& where) {
    if (word == ".") return;
    if (word == "-") {
        if (steps.empty()) Reject(where, "\"-\" has no note to hold");
        steps.back().length += length;
        return;
    }
    double stress = 1;
    if (word.ends_with('!') || word.ends_with('~')) {
        stress = word.ends_with('!') ? STRESSED : UNSTRESSED;
        word.pop_back();
    }
    steps.push_back({Split(word, '+'), start, length, stress});
    // Words such as "+" or "!" end up here, with no piece left after the split.
    if (steps.back().words.empty()) Reject(where, "a step names nothing to play");
}

// A number of 0 or less falls through to KeyOf, which rejects it as a note.
double PitchOf(const YAML::Node& node) {
    double hertz = 0;
    if (YAML::convert<double>::decode(node, hertz) && hertz > 0) return Key(hertz);
    return KeyOf(node.as<std::string>(), node);
}

template <class Read>
std::vector<double> OneOrMany(const YAML::Node& node, Read read) {
    if (!node.IsSequence()) return {read(node)};
    if (node.size() == 0) Reject(node, "the list is empty");
    std::vector<double> values;
    for (const YAML::Node& item : node) values.push_back(read(item));
    return values;
}

}  // namespace

void Reject(const YAML::Node& where, const std::string& message) {
    throw YAML::Exception(where.Mark(), message);
}

void AllowKeys(const YAML::Node& map, const std::vector<std::string_view>& keys) {
    if (!map.IsMap()) Reject(map, "expected a map of settings");
    for (const auto& entry : map) {
        const auto key = entry.first.as<std::string>();
        // The mark is that of the key itself, so the error points at the mistyped line.
        if (std::ranges::find(keys, key) == keys.end()) Reject(entry.first, fmt::format("unknown setting \"{}\"", key));
    }
}

YAML::Node Required(const YAML::Node& map, const std::string& key) {
    if (!map[key]) Reject(map, fmt::format("\"{}\" is missing", key));
    return map[key];
}

double Number(const YAML::Node& map, const std::string& key, double fallback) {
    return map[key] ? map[key].as<double>() : fallback;
}

double Positive(const YAML::Node& map, const std::string& key, std::optional<double> fallback) {
    const double value = fallback ? Number(map, key, *fallback) : Required(map, key).as<double>();
    // A fallback has to pass this check too.
    if (value <= 0) Reject(map, fmt::format("\"{}\" must be more than 0", key));
    return value;
}

std::vector<double> Numbers(const YAML::Node& map, const std::string& key, std::vector<double> fallback) {
    if (!map[key]) return fallback;
    return OneOrMany(map[key], [](const YAML::Node& node) { return node.as<double>(); });
}

std::vector<double> Pitches(const YAML::Node& node) {
    return OneOrMany(node, PitchOf);
}

std::optional<int> TakeNoteName(std::string_view& text) {
    // The place of a letter is its distance from C in semitones, with spaces for the black keys: E
    // is 4, F is 5.
    constexpr std::string_view KEYBOARD = "C D EF G A B";
    if (text.empty() || KEYBOARD.find(text[0]) == std::string_view::npos) return {};
    auto semitones = static_cast<int>(KEYBOARD.find(text[0]));
    text.remove_prefix(1);
    if (text.starts_with('#') || text.starts_with('b')) {
        semitones += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    // Not wrapped into one octave: "Cb" gives -1 and "B#" gives 12.
    return semitones;
}

int KeyOf(std::string_view note, const YAML::Node& where) {
    std::string_view octave = note;
    const std::optional<int> semitones = TakeNoteName(octave);
    if (!semitones || octave.size() != 1 || !std::isdigit(static_cast<unsigned char>(octave[0]))) {
        Reject(where, fmt::format("\"{}\" is not a note", note));
    }
    // "F#4" is 6 + 12 * 5 = 66.
    return *semitones + 12 * (octave[0] - '0' + 1);
}

std::vector<Step> ReadSteps(const YAML::Node& text) {
    std::vector<Step> steps;
    double start = 0;
    for (const std::string& word : Split(text.as<std::string>(), ' ')) AddStep(steps, word, start++, 1, text);
    return steps;
}

// A blank bar is dropped without being counted, so a silent one has to be written as ".".
Bars ReadBars(const YAML::Node& text) {
    Bars bars;
    for (const std::string& bar : Split(text.as<std::string>(), '|')) {
        const std::vector<std::string> words = Split(bar, ' ');
        const auto count = static_cast<double>(words.size());
        double index = 0;
        // All bars share one list, so "-" can hold a note across a bar line: in "C4 D4 | - E4", D4
        // starts at 0.5 and lasts 1, and E4 starts at 1.5.
        for (const std::string& word : words) AddStep(bars.steps, word, bars.count + index++ / count, 1 / count, text);
        ++bars.count;
    }
    if (bars.count == 0) Reject(text, "there are no bars");
    return bars;
}

}  // namespace sound

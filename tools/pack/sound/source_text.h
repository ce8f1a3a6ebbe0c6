#pragma once

#include <yaml-cpp/yaml.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reading what recipes and scores have in common. A mistake throws `YAML::Exception`, which knows its line.
namespace sound {

[[noreturn]] void Reject(const YAML::Node& where, const std::string& message);

/// Rejects a map with any key but these, since a mistyped setting would otherwise be ignored.
void AllowKeys(const YAML::Node& map, const std::vector<std::string_view>& keys);

YAML::Node Required(const YAML::Node& map, const std::string& key);
double Number(const YAML::Node& map, const std::string& key, double fallback);
double Positive(const YAML::Node& map, const std::string& key, std::optional<double> fallback = {});

/// One number or a list of them.
std::vector<double> Numbers(const YAML::Node& map, const std::string& key, std::vector<double> fallback);

/// One pitch or a list of them, each a note ("F#4") or hertz, as MIDI keys.
std::vector<double> Pitches(const YAML::Node& node);

/// The semitones above C of a note name without octave ("Bb"), which is taken off the front of `text`.
std::optional<int> TakeNoteName(std::string_view& text);

/// The MIDI key of a note such as "C4", which is 60.
int KeyOf(std::string_view note, const YAML::Node& where);

/// What one step of a line of music starts: notes, a chord symbol or a drum stroke.
struct Step {
    /// More than one when they were joined by "+".
    std::vector<std::string> words;
    double start = 0;
    double length = 0;
    /// 1, or more for a step marked "!" and less for one marked "~".
    double stress = 1;
};

/// Reads steps divided by spaces, where "-" holds the step before and "." rests. Each step lasts 1.
std::vector<Step> ReadSteps(const YAML::Node& text);

struct Bars {
    /// Measured in bars.
    std::vector<Step> steps;
    int count = 0;
};

/// Reads bars divided by "|", each shared evenly among its steps.
Bars ReadBars(const YAML::Node& text);

}  // namespace sound

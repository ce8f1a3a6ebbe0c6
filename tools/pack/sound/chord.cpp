/*
 * Reads a chord symbol into a root and the intervals above it, and finds keys that belong to the
 * chord. Octaves are folded away when keys are compared, so the root's own octave does not matter.
 */
#include "pack/sound/chord.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "pack/sound/source_text.h"

namespace sound {
namespace {

constexpr int OCTAVE = 12;

const std::map<std::string_view, std::vector<int>> QUALITIES{
    {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"sus", {0, 5, 7}},
};

int WithinOctave(int semitones) {
    // In C++ the remainder of a negative number is negative: -5 stays -5, and the added octave
    // makes it 7.
    return (semitones % OCTAVE + OCTAVE) % OCTAVE;
}

}  // namespace

Chord::Chord(const std::string& symbol, const YAML::Node& where) {
    std::string_view quality = symbol;
    const std::optional<int> name = TakeNoteName(quality);
    // By now `quality` holds what is left after the note name.
    if (!name || !QUALITIES.contains(quality)) Reject(where, fmt::format("\"{}\" is not a chord", symbol));
    root = *name;
    intervals = QUALITIES.at(quality);
}

std::vector<int> Chord::Keys(const std::string& word, int floor, const YAML::Node& where) const {
    const int bass = floor + WithinOctave(root - floor);
    if (word == "1") return {bass};
    if (word == "3") return {bass + intervals[1]};
    if (word == "5") return {bass + intervals[2]};
    if (word == "8") return {bass + OCTAVE};
    if (word.size() == 1 && word[0] >= 'a' && word[0] <= 'f') return {NthFrom(floor, word[0] - 'a')};
    if (word != "x") Reject(where, fmt::format("\"{}\" means nothing in a pattern", word));
    std::vector<int> keys;
    // Each note moves into the octave above `floor` by itself, so the keys may be out of order:
    // root 7 with {0, 4, 7} from 48 gives 55, 59, 50.
    for (int interval : intervals) keys.push_back(floor + WithinOctave(root + interval - floor));
    return keys;
}

int Chord::Under(int key) const {
    constexpr int MINOR_THIRD = 3;
    constexpr int TRITONE = 6;
    // For root 0 with {0, 4, 7}, key 66 passes over 60, a tritone below, and gets 55.
    int under = key - MINOR_THIRD;
    while (!Contains(under) || key - under == TRITONE) --under;
    return under;
}

bool Chord::Contains(int key) const {
    return std::ranges::count(intervals, WithinOctave(key - root)) > 0;
}

int Chord::NthFrom(int floor, int index) const {
    // `index` counts down only on notes of the chord, as `||` skips it elsewhere.
    int key = floor;
    while (!Contains(key) || index-- > 0) ++key;
    return key;
}

}  // namespace sound

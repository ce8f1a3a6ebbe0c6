#pragma once

#include <string>
#include <vector>

namespace YAML {
class Node;
}

namespace sound {

/// A chord symbol such as "C", "Am7" or "G7", from which accompaniments take their notes.
class Chord {
public:
    Chord(const std::string& symbol, const YAML::Node& where);

    /// The keys that one word of a pattern stands for when it is played from key `floor` upwards.
    std::vector<int> Keys(const std::string& word, int floor, const YAML::Node& where) const;

    /// The note of the chord that a second voice sings under `key`: a third or more below it.
    int Under(int key) const;

private:
    bool Contains(int key) const;
    int NthFrom(int floor, int index) const;

    int root = 0;
    std::vector<int> intervals;
};

}  // namespace sound

#pragma once

#include <vector>

#include "pack/sound/dsp.h"

namespace YAML {
class Node;
}

namespace sound {

/// A note in seconds, with a strength from 0 to 1.
struct Note {
    double start = 0;
    double length = 0;
    int key = 60;
    double strength = 0.7;
};

/// One of the sound font's instruments or drums.
struct Instrument {
    int program = 0;
    /// For a drum, the key that strikes it, whatever note is asked for.
    int drumKey = 0;

    /// The instrument that a recipe or score names.
    static Instrument Named(const YAML::Node& name);
};

/// Plays notes on a sampled instrument, dry, until the last has died away.
Signal Perform(Instrument instrument, const std::vector<Note>& notes);

}  // namespace sound

// The layers that play notes: on a modelled bar or bell, or on a sampled instrument.

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "pack/sound/layers.h"
#include "pack/sound/sampler.h"
#include "pack/sound/source_text.h"

namespace sound {
namespace {

/// One way in which a struck thing rings: its frequency and its time of ringing as shares of the note's.
struct Mode {
    double ratio;
    double strength;
    double ring;
};

/// The knock of the mallet, plectrum or stick that starts a body ringing. Without it a struck sound is a bare
/// sine that seems to swell out of nowhere.
struct Contact {
    double strength;
    /// The middle of its band, as a share of the note's frequency.
    double brightness;
    double seconds;
};

struct Body {
    std::vector<Mode> modes;
    Contact contact;
};

const std::map<std::string, Body> BODIES{
    {"marimba", {{{1, 1, 1}, {4, 0.35, 0.3}, {9.9, 0.08, 0.1}}, {0.35, 2.5, 0.006}}},
    {"bell",
     {{{1, 1, 1}, {1.003, 0.3, 0.9}, {2, 0.3, 0.6}, {3.01, 0.14, 0.35}, {4.2, 0.08, 0.2}, {5.4, 0.04, 0.1}},
      {0.18, 4, 0.003}}},
    {"chime", {{{1, 1, 1}, {2.76, 0.2, 0.35}, {5.4, 0.06, 0.15}}, {0.15, 3.5, 0.003}}},
    {"pluck",
     {{{1, 1, 1}, {2, 0.55, 0.6}, {3, 0.3, 0.4}, {4, 0.18, 0.28}, {5, 0.1, 0.2}, {6, 0.05, 0.15}}, {0.25, 6, 0.004}}},
    {"wood", {{{1, 1, 1}, {1.58, 0.45, 0.7}, {2.57, 0.4, 0.5}, {3.9, 0.2, 0.3}}, {0.5, 2, 0.005}}},
    {"metal",
     {{{1, 1, 1}, {1.012, 0.5, 0.9}, {2.32, 0.5, 0.7}, {2.83, 0.4, 0.6}, {4.25, 0.2, 0.4}, {5.4, 0.1, 0.3}},
      {0.2, 3, 0.003}}},
    {"drum", {{{1, 1, 1}, {1.5, 0.4, 0.6}, {1.99, 0.3, 0.45}, {2.44, 0.18, 0.3}, {2.9, 0.1, 0.2}}, {0.6, 4, 0.008}}},
};

std::vector<Note> ReadNotes(const YAML::Node& layer, Take take) {
    constexpr double STRENGTH = 0.68;
    const double step = Positive(layer, "step", 0.09) * take.stretch;
    const auto semitones = static_cast<int>(std::lround(take.semitones));
    std::vector<Note> notes;
    for (const Step& played : ReadSteps(Required(layer, "notes"))) {
        for (const std::string& word : played.words) {
            const int key = word == "x" ? 0 : KeyOf(word, layer) + semitones;
            notes.push_back({played.start * step, played.length * step, key, STRENGTH * played.stress});
        }
    }
    return notes;
}

void Knock(Signal& signal, const Contact& contact, double hertz, Dice& dice) {
    constexpr double HIGHEST_HERTZ = 6000;
    Filter band(std::min(hertz * contact.brightness, HIGHEST_HERTZ), 1.2);
    for (std::size_t i = 0; i < std::min(signal.size(), Samples(contact.seconds * 6)); ++i) {
        const double level = contact.strength * std::exp(-Seconds(i) / contact.seconds);
        signal[i] += static_cast<float>(level * 2 * band.Step(dice.Roll()).band);
    }
}

Signal Ring(const Body& body, double hertz, double seconds, Dice& dice) {
    constexpr double HIGHEST_HERTZ = 12000;
    constexpr double DECAY = 6;
    Signal signal(Samples(seconds));
    for (const Mode& mode : body.modes) {
        if (hertz * mode.ratio > HIGHEST_HERTZ) continue;
        for (std::size_t i = 0; i < signal.size(); ++i) {
            const double level = mode.strength * std::exp(-DECAY * Seconds(i) / (seconds * mode.ring));
            signal[i] += static_cast<float>(level * std::sin(TAU * hertz * mode.ratio * Seconds(i)));
        }
    }
    Knock(signal, body.contact, hertz, dice);
    FadeEnds(signal, 0.002, seconds / 5);
    return signal;
}

}  // namespace

Signal RenderStrike(const YAML::Node& layer, Take take) {
    const auto body = BODIES.find(layer["strike"].as<std::string>());
    if (body == BODIES.end()) Reject(layer, fmt::format("cannot strike \"{}\"", layer["strike"].Scalar()));
    const double ring = Positive(layer, "ring", 0.4);
    Signal signal;
    for (const Note& note : ReadNotes(layer, take)) {
        Add(signal, Ring(body->second, Hertz(note.key), ring, take.dice), Samples(note.start),
            note.strength * note.strength);
    }
    return signal;
}

Signal RenderPlay(const YAML::Node& layer, Take take) {
    std::vector<Note> notes = ReadNotes(layer, take);
    for (Note& note : notes) note.length += Number(layer, "ring", 0);
    return Perform(Instrument::Named(layer["play"]), notes);
}

}  // namespace sound

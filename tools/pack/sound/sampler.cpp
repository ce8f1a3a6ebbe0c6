/*
 * Plays lists of notes through FluidSynth and returns them as one dry mono signal.
 * Instrument::Named turns a name into a program or a drum key, KeyChanges flattens the notes into
 * presses and releases in order of time, and Perform renders up to each change before applying it.
 * The length of the signal so far serves as the clock, so all sound must be drawn through
 * RenderUntil.
 */
#include "pack/sound/sampler.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "pack/sound/source_text.h"

namespace sound {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int DRUM_BANK = 128;
constexpr double LONGEST_RING_SECONDS = 2.5;

// General MIDI numbers.
const std::map<std::string, int> PROGRAMS{
    {"piano", 0},       {"electric_piano", 4}, {"celesta", 8},       {"glockenspiel", 9},  {"music_box", 10},
    {"vibraphone", 11}, {"marimba", 12},       {"xylophone", 13},    {"organ", 16},        {"accordion", 21},
    {"guitar", 24},     {"jazz_guitar", 26},   {"muted_guitar", 28}, {"upright_bass", 32}, {"electric_bass", 33},
    {"pizzicato", 45},  {"harp", 46},          {"strings", 48},      {"trumpet", 56},      {"tuba", 58},
    {"horn", 60},       {"bassoon", 70},       {"clarinet", 71},     {"flute", 73},        {"recorder", 74},
    {"ocarina", 79},    {"calliope", 82},      {"kalimba", 108},     {"steel_drum", 114},
};
// No key here may be 0, since a `drumKey` of 0 marks an instrument that is not a drum.
const std::map<std::string, int> DRUM_KEYS{
    {"kick", 36},     {"rim", 37},        {"snare", 38},     {"clap", 39},       {"hi_hat", 42},    {"low_tom", 45},
    {"high_tom", 50}, {"tambourine", 54}, {"splash", 55},    {"high_bongo", 60}, {"low_bongo", 61}, {"conga", 63},
    {"claves", 75},   {"wood_block", 76}, {"low_block", 77}, {"triangle", 81},   {"shaker", 82},
};

/// A synthesiser with one instrument loaded.
class Synthesiser {
public:
    explicit Synthesiser(Instrument instrument) {
        // The library sets up its tables when the first synthesiser is made, without a lock of its own.
        static std::mutex setUp;
        {
            // The lock covers only the making of the synthesiser. The font is loaded after it is
            // released, so threads can do that slow part side by side.
            const std::lock_guard lock(setUp);
            fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
            fluid_settings_setnum(settings.get(), "synth.sample-rate", SAMPLE_RATE);
            fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
            fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
            fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
            // Unpacking the whole font takes many seconds; this unpacks only the instrument that is chosen.
            fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
            synth.reset(new_fluid_synth(settings.get()));
        }
        const int font = synth ? fluid_synth_sfload(synth.get(), SOUND_FONT, 0) : FLUID_FAILED;
        const int bank = instrument.drumKey ? DRUM_BANK : 0;
        // A synthesiser that could not be made also counts as a failed font, and the test stops
        // there, before its null pointer is used.
        if (font == FLUID_FAILED || fluid_synth_program_select(synth.get(), 0, font, bank, instrument.program)) {
            throw std::runtime_error(fmt::format("cannot load the sound font {}", SOUND_FONT));
        }
    }

    /// Presses a key, or releases it when `velocity` is 0.
    void Press(int key, int velocity) { fluid_synth_noteon(synth.get(), 0, key, velocity); }

    // Released notes that are still dying away count as sounding too.
    bool IsSounding() const { return fluid_synth_get_active_voice_count(synth.get()) > 0; }

    // Renders both sides and mixes them into one, appending to `signal` until it is `end` samples
    // long. An `end` already reached does nothing, which lets several key changes fall on one
    // sample, as in a chord.
    void RenderUntil(Signal& signal, std::size_t end) {
        if (end <= signal.size()) return;
        Signal left(end - signal.size());
        Signal right(left.size());
        fluid_synth_write_float(synth.get(), static_cast<int>(left.size()), left.data(), 0, 1, right.data(), 0, 1);
        Add(left, right);
        signal.insert(signal.end(), left.begin(), left.end());
    }

private:
    // Declared before `synth` so that it is destroyed after it: a synthesiser uses its settings
    // for as long as it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{new_fluid_settings(),
                                                                                 delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
};

// The order of the fields is the order of sorting. At the same sample a release, with velocity 0,
// comes before any press, so a key that is struck again just as its last note ends is let go
// first.
struct KeyChange {
    std::size_t sample;
    int velocity;
    int key;

    // The analyser reads the defaulted comparison with 0 as a null pointer.
    auto operator<=>(const KeyChange&) const = default;  // NOLINT(modernize-use-nullptr)
};

std::vector<KeyChange> KeyChanges(Instrument instrument, const std::vector<Note>& notes) {
    std::vector<KeyChange> changes;
    for (const Note& note : notes) {
        const int key = instrument.drumKey ? instrument.drumKey : note.key;
        // A velocity of 0 would mean a release, so even the faintest note is raised to 1. A
        // strength of 0.7 becomes 88.
        changes.push_back({Samples(note.start), std::clamp(static_cast<int>(note.strength * 127), 1, 127), key});
        // Drums get no release and ring for as long as their samples do.
        if (!instrument.drumKey) changes.push_back({Samples(note.start + note.length), 0, key});
    }
    std::ranges::sort(changes);
    return changes;
}

}  // namespace

Instrument Instrument::Named(const YAML::Node& name) {
    const auto text = name.as<std::string>();
    if (PROGRAMS.contains(text)) return {.program = PROGRAMS.at(text)};
    if (DRUM_KEYS.contains(text)) return {.drumKey = DRUM_KEYS.at(text)};
    Reject(name, fmt::format("unknown instrument \"{}\"", text));
}

Signal Perform(Instrument instrument, const std::vector<Note>& notes) {
    Synthesiser synthesiser(instrument);
    Signal signal;
    // A key that two notes share stays down until the later one ends.
    std::map<int, int> holding;
    for (const KeyChange& change : KeyChanges(instrument, notes)) {
        synthesiser.RenderUntil(signal, change.sample);
        // For one key held from 0 to 1 s and again from 0.5 to 2 s, the count runs 1, 2, 1, 0, and
        // only the release at 2 s reaches the synthesiser.
        holding[change.key] += change.velocity > 0 ? 1 : -1;
        if (change.velocity > 0 || holding[change.key] == 0) synthesiser.Press(change.key, change.velocity);
    }
    const std::size_t latestEnd = signal.size() + Samples(LONGEST_RING_SECONDS);
    // At least one step of 0.25 s is always rendered, which leaves room for the fade of 0.2 s. An
    // instrument that keeps sounding is cut off 2.5 s after the last key change.
    do {
        synthesiser.RenderUntil(signal, signal.size() + Samples(0.25));
    } while (synthesiser.IsSounding() && signal.size() < latestEnd);
    FadeEnds(signal, 0, 0.2);
    return signal;
}

}  // namespace sound

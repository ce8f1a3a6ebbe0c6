#include "pack/sound/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "pack/sound/chord.h"
#include "pack/sound/mastering.h"
#include "pack/sound/sampler.h"
#include "pack/sound/source_text.h"

namespace sound {
namespace {

constexpr double HALL_SECONDS = 1.5;
constexpr double USUAL_ROOM = 0.28;
constexpr double PART_DECIBELS = -24;
constexpr double TINY = 1e-6;

/// One playing of a section.
struct Passage {
    YAML::Node section;
    Bars chords;
    int firstBar = 0;

    Chord ChordAt(double bar) const {
        const auto next = std::ranges::upper_bound(chords.steps, bar + TINY, {}, &Step::start);
        if (next == chords.steps.begin()) Reject(section, "the section does not begin with a chord");
        return {std::prev(next)->words[0], section["chords"]};
    }
};

/// The sections in their order of playing, and the time that their bars take.
class Form {
public:
    explicit Form(const YAML::Node& score)
        : beatSeconds(60 / Positive(score, "tempo")),
          beats(Positive(score, "beats", 4)),
          swing(Number(score, "swing", 0)) {
        for (const YAML::Node& name : Required(score, "form")) {
            const YAML::Node section = Required(Required(score, "sections"), name.Scalar());
            passages.push_back({section, ReadBars(Required(section, "chords")), bars});
            bars += passages.back().chords.count;
        }
        if (passages.empty()) Reject(score["form"], "the form names no section");
    }

    /// The passages in which a part plays.
    std::vector<Passage> PassagesOf(const YAML::Node& part) const {
        if (!part["in"]) return passages;
        std::vector<Passage> chosen;
        for (std::size_t place : part["in"].as<std::vector<std::size_t>>()) {
            if (place < 1 || place > passages.size()) Reject(part, fmt::format("the form has no place {}", place));
            chosen.push_back(passages[place - 1]);
        }
        return chosen;
    }

    /// When a point of the piece is reached. Swing makes the first half of every beat longer than the second.
    double SecondsAt(double bar) const {
        double beat = 0;
        const double within = std::modf(bar * beats, &beat);
        return (beat + within + swing * std::min(within, 1 - within)) * beatSeconds;
    }

    bool IsOnBeat(double bar) const { return std::abs(std::remainder(bar * beats, 1)) < TINY; }
    int Bars() const { return bars; }
    std::size_t Length() const { return Samples(SecondsAt(bars)); }

private:
    double beatSeconds;
    double beats;
    double swing;
    std::vector<Passage> passages;
    int bars = 0;
};

/// What a part plays in a passage: one of the section's lines, or the part's pattern over and over.
std::vector<Step> StepsOf(const YAML::Node& part, const Passage& passage) {
    const int bars = passage.chords.count;
    if (part["line"]) {
        const YAML::Node text = Required(passage.section, part["line"].Scalar());
        const Bars line = ReadBars(text);
        if (line.count != bars) Reject(text, fmt::format("the line has {} bars and the chords {}", line.count, bars));
        return line.steps;
    }
    const Bars pattern = ReadBars(Required(part, "pattern"));
    std::vector<Step> steps;
    for (int bar = 0; bar < bars; bar += pattern.count) {
        for (Step step : pattern.steps) {
            step.start += bar;
            if (step.start < bars) steps.push_back(step);
        }
    }
    return steps;
}

std::vector<int> KeysOf(const YAML::Node& part, const std::string& word, const Passage& passage, double bar) {
    if (part["line"]) {
        const int key = KeyOf(word, passage.section[part["line"].Scalar()]);
        return {part["under"].as<bool>(false) ? passage.ChordAt(bar).Under(key) : key};
    }
    if (Instrument::Named(part["play"]).drumKey) return {0};
    return passage.ChordAt(bar).Keys(word, KeyOf(Required(part, "from").Scalar(), part), part);
}

/// A loop has no last note: what a part plays last in the closing bar is held to the end, so that it rings on through
/// the closing rests and over the seam into the start, where all that sounds past the end is carried.
void HoldOverTheSeam(std::span<Note> lastNotes, const Form& form) {
    const double end = form.SecondsAt(form.Bars());
    for (Note& note : lastNotes) note.length = std::max(note.length, end - note.start);
}

/// A part's notes as a person would play them: leaning on the beats, and never quite even.
std::vector<Note> NotesOf(const YAML::Node& part, const Form& form, Dice& dice) {
    constexpr double ON_BEAT = 0.66;
    constexpr double OFF_BEAT = 0.6;
    constexpr double UNEVEN_STRENGTH = 0.03;
    constexpr double UNEVEN_SECONDS = 0.004;
    const int semitones = 12 * part["octave"].as<int>(0);
    const double held = Positive(part, "held", 0.92);
    const double strum = Number(part, "strum", 0);
    std::vector<Note> notes;
    std::size_t lastStep = 0;
    double lastBar = 0;
    for (const Passage& passage : form.PassagesOf(part)) {
        for (const Step& step : StepsOf(part, passage)) {
            const double bar = passage.firstBar + step.start;
            lastStep = notes.size();
            lastBar = bar;
            const double length = (form.SecondsAt(bar + step.length) - form.SecondsAt(bar)) * held;
            const double strength = (form.IsOnBeat(bar) ? ON_BEAT : OFF_BEAT) * step.stress;
            double start = form.SecondsAt(bar) + UNEVEN_SECONDS * (1 + dice.Roll());
            for (const std::string& word : step.words) {
                for (int key : KeysOf(part, word, passage, step.start)) {
                    notes.push_back({start, length, key + semitones, strength + UNEVEN_STRENGTH * dice.Roll()});
                    start += strum;
                }
            }
        }
    }
    if (lastBar >= form.Bars() - 1) HoldOverTheSeam(std::span(notes).subspan(lastStep), form);
    return notes;
}

/// Every part is first brought to one loudness, so a score's levels mean the same whatever the instrument.
void AddPart(Channels& mix, const YAML::Node& part, const Form& form, Dice& dice) {
    AllowKeys(part, {"play", "line", "under", "pattern", "from", "octave", "held", "strum", "in", "level", "pan"});
    const Instrument instrument = Instrument::Named(Required(part, "play"));
    const Signal signal = Perform(instrument, NotesOf(part, form, dice));
    if (!(Peak(signal) > 0)) Reject(part, "the part is silent");
    const double gain = Gain(PART_DECIBELS + Number(part, "level", 0) - Measure(signal).sustained);
    const double angle = (Number(part, "pan", 0) + 1) * TAU / 8;
    Add(mix[0], signal, 0, gain * std::cos(angle));
    Add(mix[1], signal, 0, gain * std::sin(angle));
}

}  // namespace

std::vector<std::string> ArrangementNames(const YAML::Node& score) {
    AllowKeys(score, {"tempo", "beats", "swing", "room", "sections", "form", "arrangements", "effect"});
    std::vector<std::string> names;
    for (const auto& entry : Required(score, "arrangements")) names.push_back(entry.first.Scalar());
    return names;
}

Channels RenderArrangement(const YAML::Node& score, const std::string& name) {
    const Form form(score);
    Dice dice(1);
    Channels mix(2);
    for (const YAML::Node& part : score["arrangements"][name]) AddPart(mix, part, form, dice);
    if (mix[0].empty()) Reject(score["arrangements"], fmt::format("\"{}\" has no parts", name));

    for (int side = 0; side < 2; ++side) {
        Add(mix[side], Echoes(mix[side], HALL_SECONDS, side), 0, Number(score, "room", USUAL_ROOM));
        KeepBand(mix[side], 40, 9500);
        CloseLoop(mix[side], form.Length());
    }
    if (!score["effect"].as<bool>(false)) {
        LevelMusic(mix);
        return mix;
    }
    Add(mix[0], mix[1]);
    LevelEffect(mix[0], 0);
    return {mix[0]};
}

}  // namespace sound

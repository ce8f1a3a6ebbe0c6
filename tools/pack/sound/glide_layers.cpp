// The layers whose pitch and loudness follow curves: tones, noise and the creatures' voices.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "pack/sound/layers.h"
#include "pack/sound/source_text.h"

namespace sound {
namespace {

/// A regular swing to and fro, written as [times a second, depth].
struct Wobble {
    double rate = 0;
    double depth = 0;

    Wobble(const YAML::Node& layer, const std::string& key) {
        const std::vector<double> values = Numbers(layer, key, {0, 0});
        if (values.size() != 2) Reject(layer[key], fmt::format("\"{}\" needs a rate and a depth", key));
        rate = values[0];
        depth = values[1];
    }

    // Swings from -depth to depth, starting at 0.
    double At(std::size_t sample) const { return depth == 0 ? 0 : depth * std::sin(TAU * rate * Seconds(sample)); }
};

/// The pitch and the loudness of a layer at each of its samples.
class Glide {
public:
    // `usualShape` stands in when the layer gives no shape; if both are empty, Shape uses its own
    // decay.
    Glide(const YAML::Node& layer, const YAML::Node& pitch, Take take, std::vector<double> usualShape = {})
        : length(Samples(Positive(layer, "length") * take.stretch)),
          keys(Pitches(pitch)),
          semitones(take.semitones),
          shape(Numbers(layer, "shape", std::move(usualShape))),
          vibrato(layer, "vibrato"),
          flutter(layer, "flutter") {}

    std::size_t Length() const { return length; }
    // Starts at 0 and stays just short of 1, as the last sample is (length - 1) / length.
    double Progress(std::size_t sample) const { return Seconds(sample) / Seconds(length); }

    double HertzAt(std::size_t sample) const {
        // The swing is added in semitones, before the change to hertz, so it is the same musical
        // interval at any pitch. A depth of 0.5 goes about 3% up and down.
        return Hertz(Along(keys, Progress(sample)) + semitones + vibrato.At(sample));
    }

    /// Gives a steady signal the layer's shape; without one it dies away like something struck.
    void Shape(Signal& signal) const {
        constexpr double DECAY = 3.5;
        for (std::size_t i = 0; i < length; ++i) {
            const double progress = Progress(i);
            // The second factor brings the decay down to zero at the end, where the exponential
            // alone would still be at 0.03. Halfway the level is 0.17 * 0.5 = 0.09.
            const double level = shape.empty() ? std::exp(-DECAY * progress) * (1 - progress) : Along(shape, progress);
            // Flutter only takes loudness away: with a depth of 0.4 the factor swings between 0.6
            // and 1.
            signal[i] *= static_cast<float>(level * (1 - (flutter.depth - flutter.At(i)) / 2));
        }
        // Keeps the ends from clicking, even when the shape starts or stops at full level.
        FadeEnds(signal, 0.003, 0.008);
    }

private:
    std::size_t length;
    std::vector<double> keys;
    double semitones;
    std::vector<double> shape;
    Wobble vibrato;
    Wobble flutter;
};

/// A position of a small mouth: its three resonances, and how much of the sound is sung and how much breathed.
struct Mouth {
    // The centres of the resonances in hertz, from low to high.
    std::array<double, 3> formants;
    double sung;
    double breathed;
};

// These letters are all that a voice can say. The '.' neither sings nor breathes, so it makes a
// pause.
const std::map<char, Mouth> MOUTHS{
    {'a', {{1080, 1650, 3500}, 1, 0.05}},   {'e', {{700, 2600, 3600}, 0.9, 0.04}},
    {'i', {{430, 3200, 4000}, 0.75, 0.03}}, {'o', {{680, 1120, 3400}, 0.95, 0.03}},
    {'u', {{450, 950, 3300}, 0.75, 0.02}},  {'m', {{320, 1200, 2800}, 0.35, 0}},
    {'n', {{340, 2000, 3100}, 0.35, 0}},    {'l', {{450, 1600, 3600}, 0.45, 0.01}},
    {'b', {{300, 900, 2700}, 0.04, 0}},     {'d', {{320, 2300, 3500}, 0.04, 0.03}},
    {'h', {{900, 2100, 3500}, 0.03, 0.35}}, {'.', {{600, 1700, 3400}, 0, 0}},
};

Mouth MouthAt(const std::string& letters, double progress) {
    // The letters lie evenly along the sound, with the first at 0 and the last at 1, and each
    // blends into the next. In "mao", progress 0.25 is place 0.5, halfway from 'm' to 'a', so
    // `sung` is (0.35 + 1) / 2 = 0.675. There must be at least one letter, and each must be in
    // MOUTHS.
    const double place = progress * static_cast<double>(letters.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const Mouth& from = MOUTHS.at(letters[index]);
    const Mouth& to = MOUTHS.at(letters[std::min(index + 1, letters.size() - 1)]);
    const double t = place - std::floor(place);
    Mouth mouth{{}, std::lerp(from.sung, to.sung, t), std::lerp(from.breathed, to.breathed, t)};
    for (std::size_t i = 0; i < mouth.formants.size(); ++i) {
        mouth.formants[i] = std::lerp(from.formants[i], to.formants[i], t);
    }
    return mouth;
}

/// One sample of a sung note. The harmonics keep their joint power, so no pitch or vowel jumps out.
double Sing(const Mouth& mouth, double hertz, double phase) {
    constexpr std::array<double, 3> WIDTHS{190, 260, 380};
    constexpr std::array<double, 3> STRENGTHS{1, 0.55, 0.2};
    constexpr double HIGHEST_HERTZ = 7000;
    constexpr double CHEST = 0.3;
    double sample = 0;
    double power = 0;
    for (int harmonic = 1; harmonic == 1 || harmonic * hertz < HIGHEST_HERTZ; ++harmonic) {
        // The lowest harmonic gets some strength of its own, so it is heard even when it lies far
        // from all the resonances.
        double strength = harmonic == 1 ? CHEST : 0;
        for (std::size_t i = 0; i < WIDTHS.size(); ++i) {
            const double distance = (harmonic * hertz - mouth.formants[i]) / WIDTHS[i];
            // Full strength at the centre of a resonance and half of it one width away, such as
            // 190 Hz from the first.
            strength += STRENGTHS[i] / (1 + distance * distance);
        }
        // Harmonics fade out towards 7000 Hz, so one that crosses the limit as the pitch glides
        // drops out without a jump.
        strength *= (1 - harmonic * hertz / HIGHEST_HERTZ) / std::sqrt(harmonic);
        sample += strength * std::sin(harmonic * phase);
        power += strength * strength;
    }
    return sample / std::sqrt(power);
}

}  // namespace

Signal RenderTone(const YAML::Node& layer, Take take) {
    const Glide glide(layer, layer["tone"], take);
    const std::vector<double> harmonics = Numbers(layer, "harmonics", {1});
    Signal signal(glide.Length());
    double phase = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        int harmonic = 0;
        // The first number in the list is the strength of the fundamental, the second that of
        // twice its frequency, and so on.
        for (double strength : harmonics) signal[i] += static_cast<float>(strength * std::sin(++harmonic * phase));
        // The phase is summed up step by step. Multiplying the current frequency by the time would
        // make the wave jump whenever the pitch moves.
        phase += TAU * glide.HertzAt(i) / SAMPLE_RATE;
    }
    glide.Shape(signal);
    return signal;
}

Signal RenderNoise(const YAML::Node& layer, Take take) {
    const Glide glide(layer, layer["noise"], take);
    const double focus = Positive(layer, "focus", 1);
    Signal signal(glide.Length());
    Filter first;
    Filter second;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double hertz = glide.HertzAt(i);
        // Both filters sit on the same frequency, one after the other, so that the noise beside
        // the band is cut twice as steeply.
        first.Tune(hertz, focus);
        second.Tune(hertz, focus);
        // A higher band is a wider one, and would otherwise be louder.
        signal[i] = static_cast<float>(second.Step(first.Step(take.dice.Roll()).band).band / std::sqrt(hertz));
    }
    glide.Shape(signal);
    return signal;
}

Signal RenderVoice(const YAML::Node& layer, Take take) {
    // No throat holds a pitch perfectly; one that does sounds like a machine.
    constexpr double UNSTEADINESS = 0.35;
    // Eleven points, one for each tenth of the length: a quick rise, a long hold and a slow fall
    // to silence.
    const Glide glide(layer, Required(layer, "pitch"), take, {0, 1, 1, 1, 1, 0.95, 0.9, 0.8, 0.7, 0.4, 0});
    const auto letters = layer["voice"].as<std::string>();
    // Must come before the loop, as MouthAt relies on there being letters and on finding each of
    // them.
    if (letters.empty() || !std::ranges::all_of(letters, [](char letter) { return MOUTHS.contains(letter); })) {
        Reject(layer, fmt::format("a voice cannot say \"{}\"", letters));
    }
    Signal signal(glide.Length());
    // Lets through just the slow part of the random numbers, so that the pitch wanders instead of
    // hissing.
    Filter drift(25);
    Filter breath;
    double phase = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const Mouth mouth = MouthAt(letters, glide.Progress(i));
        // Most of the noise lies above 25 Hz and is lost in the filter, so the pitch strays far
        // less than the 0.35 suggests. The dice are rolled first for the drift and then for the
        // breath at every sample, even when nothing is breathed; another order would change the
        // rendered sound.
        const double hertz = glide.HertzAt(i) * (1 + UNSTEADINESS * drift.Step(take.dice.Roll()).low);
        // The breath is noise around the second resonance, so it follows the letters as the
        // singing does.
        breath.Tune(mouth.formants[1], 2.5);
        const double air = 2 * breath.Step(take.dice.Roll()).band;
        signal[i] = static_cast<float>(mouth.sung * Sing(mouth, hertz, phase) + mouth.breathed * air);
        // Uses the frequency with its drift, so that the phase stays in step with what Sing was
        // given.
        phase += TAU * hertz / SAMPLE_RATE;
    }
    glide.Shape(signal);
    return signal;
}

}  // namespace sound

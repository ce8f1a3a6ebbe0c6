/*
 * The sample-level tools that sounds are built with: conversions of units, curves, mixing, fades,
 * a filter, resampling and echoes. Signals are plain vectors of samples at SAMPLE_RATE. The echoes
 * combine the rest: delay loops run side by side on the dry signal, their sum passes through
 * smearing stages one after another, and the result is cut to a band and scaled.
 */
#include "pack/sound/dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sound {
namespace {

constexpr double CONCERT_A_KEY = 69;
constexpr double CONCERT_A_HERTZ = 440;

// A Catmull-Rom curve: it meets `from` at t = 0 and `to` at t = 1, while the outer points only set
// the slopes there.
double Cubic(double before, double from, double to, double after, double t) {
    const double cubed = 3 * (from - to) + after - before;
    const double squared = 2 * before - 5 * from + 4 * to - after;
    return from + 0.5 * t * (to - before + t * (squared + t * cubed));
}

/// Adds the repeats of one wall-to-wall path, each duller than the last.
void AddRepeats(Signal& echoes, const Signal& signal, std::size_t delay, double decaySeconds) {
    constexpr float DULLING = 0.4f;
    // Keeps the dying tail clear of denormal numbers, which are very slow.
    constexpr float FLOOR = 1e-12f;
    // The loss for one trip round the loop, chosen so that the trips of `decaySeconds` add up to
    // -60 dB. A delay of 1009 samples (23 ms) and a decay of 1 s give -1.4 dB, a factor of 0.85.
    const auto feedback = static_cast<float>(Gain(-60 * Seconds(delay) / decaySeconds));
    // Repeats that shrink by `feedback` have a joint power of 1 / (1 - feedback²), which this
    // cancels, so long and short paths come out about equally loud.
    const float evenOut = std::sqrt(1 - feedback * feedback);
    Signal line(delay);
    float dulled = 0;
    for (std::size_t i = 0, at = 0; i < echoes.size(); ++i) {
        // The line is read before it is written, so the first echo comes a full delay after the
        // sound, and the dry sound stays out.
        echoes[i] += line[at] * evenOut;
        dulled = line[at] * (1 - DULLING) + dulled * DULLING;
        line[at] = (i < signal.size() ? signal[i] : 0) + dulled * feedback + FLOOR;
        if (++at == delay) at = 0;
    }
}

/// Smears each echo into many without colouring the sound.
void Diffuse(Signal& echoes, std::size_t delay) {
    constexpr float FEEDBACK = 0.55f;
    Signal line(delay);
    std::size_t at = 0;
    for (float& sample : echoes) {
        // An all-pass filter: with the same factor in both lines, all frequencies keep their
        // strength and only their timing is spread.
        const float fed = sample + line[at] * FEEDBACK;
        sample = line[at] - fed * FEEDBACK;
        line[at] = fed;
        if (++at == delay) at = 0;
    }
}

}  // namespace

void Filter::Tune(double hertz, double resonance) {
    // The tangent runs off to infinity at half the sample rate, so the frequency stops at 0.45 of
    // it, or 19845 Hz.
    slope = std::tan(std::numbers::pi * std::min(hertz / SAMPLE_RATE, 0.45));
    damping = 1 / resonance;
}

Filter::Output Filter::Step(double input) {
    // Solved so that high + damping * band + low equals the input with this step's own band and
    // low, not the last step's. That is what lets the frequency move from sample to sample.
    const double high = (input - (damping + slope) * bandState - lowState) / (1 + slope * (slope + damping));
    const double band = slope * high + bandState;
    const double low = slope * band + lowState;
    bandState = slope * high + band;
    lowState = slope * band + low;
    // With the band scaled by the damping, the three outputs add up to the input, and the band's
    // peak stays at 1 whatever the resonance.
    return {low, band * damping, high};
}

std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * SAMPLE_RATE));
}

double Seconds(std::size_t samples) {
    return static_cast<double>(samples) / SAMPLE_RATE;
}

double Gain(double decibels) {
    return std::pow(10, decibels / 20);
}

double Hertz(double key) {
    return CONCERT_A_HERTZ * std::exp2((key - CONCERT_A_KEY) / 12);
}

double Key(double hertz) {
    return CONCERT_A_KEY + 12 * std::log2(hertz / CONCERT_A_HERTZ);
}

double Along(const std::vector<double>& points, double progress) {
    const int last = static_cast<int>(points.size()) - 1;
    const double place = std::clamp(progress, 0.0, 1.0) * last;
    // Needs at least one point; a single one gives a constant. With three points, progress 0.75 is
    // place 1.5, halfway from the second to the third.
    const int index = static_cast<int>(place);
    const auto point = [&](int offset) { return points[std::clamp(index + offset, 0, last)]; };
    const double value = Cubic(point(-1), point(0), point(1), point(2), place - index);
    // The curve could swing past its points, so it is held between the two neighbours.
    return std::clamp(value, std::min(point(0), point(1)), std::max(point(0), point(1)));
}

void Add(Signal& mix, const Signal& part, std::size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * static_cast<float>(gain);
}

void Scale(Signal& signal, double gain) {
    for (float& sample : signal) sample *= static_cast<float>(gain);
}

void FadeEnds(Signal& signal, double inSeconds, double outSeconds) {
    const auto fade = [&](auto sample, double seconds) {
        // Each fade gets at most half of the signal, so that the two never overlap in a short one.
        const std::size_t length = std::min(Samples(seconds), signal.size() / 2);
        for (std::size_t i = 0; i < length; ++i, ++sample) {
            *sample *= static_cast<float>(0.5 - 0.5 * std::cos(TAU / 2 * Seconds(i) / Seconds(length)));
        }
    };
    fade(signal.begin(), inSeconds);
    fade(signal.rbegin(), outSeconds);
}

double Peak(const Signal& signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void KeepBand(Signal& signal, double lowHertz, double highHertz) {
    // Each filter remembers earlier samples, so the two cuts need one each.
    Filter rumble(lowHertz);
    Filter hiss(highHertz);
    for (float& sample : signal) sample = static_cast<float>(hiss.Step(rumble.Step(sample).high).low);
}

Signal Resample(const Signal& signal, double speed) {
    Signal result(Samples(Seconds(signal.size()) / speed));
    // Also covers the sample before the first: index - 1 wraps round to a huge number at 0 and so
    // reads as silence.
    const auto at = [&](std::size_t index) { return index < signal.size() ? signal[index] : 0.0f; };
    for (std::size_t i = 0; i < result.size(); ++i) {
        double whole = 0;
        const double fraction = std::modf(static_cast<double>(i) * speed, &whole);
        const auto index = static_cast<std::size_t>(whole);
        result[i] = static_cast<float>(Cubic(at(index - 1), at(index), at(index + 1), at(index + 2), fraction));
    }
    return result;
}

Signal Echoes(const Signal& signal, double decaySeconds, int side) {
    constexpr std::array<std::size_t, 8> PATHS{1009, 1153, 1259, 1381, 1493, 1627, 1741, 1889};
    constexpr std::array<std::size_t, 4> DIFFUSERS{587, 421, 277, 149};
    constexpr std::size_t SIDE_OFFSET = 34;
    Signal echoes(signal.size() + Samples(decaySeconds));
    // The paths differ in length so that their repeats do not fall together, and the offset gives
    // side 1 other lengths than side 0.
    for (std::size_t path : PATHS) AddRepeats(echoes, signal, path + side * SIDE_OFFSET, decaySeconds);
    for (std::size_t delay : DIFFUSERS) Diffuse(echoes, delay + side * SIDE_OFFSET);
    KeepBand(echoes, 220, 6000);
    // Unlike echoes add up in power rather than in height, hence the root of the number of paths.
    Scale(echoes, 1 / std::sqrt(PATHS.size()));
    return echoes;
}

}  // namespace sound

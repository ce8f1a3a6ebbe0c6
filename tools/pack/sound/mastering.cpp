/*
 * Judges how loud a signal seems and brings finished sounds to shared levels. Measure works on the
 * power of short overlapping moments, and both levelling functions turn its result into one gain,
 * held down where the peak would pass HIGHEST_PEAK. CloseLoop and TidyEnds alter a signal's length
 * and ends, so they belong before levelling.
 */
#include "pack/sound/mastering.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

constexpr double EFFECT_DECIBELS = -17;
constexpr double MUSIC_DECIBELS = -24;
constexpr double HIGHEST_PEAK = 0.8;

double Decibels(double power) {
    return 10 * std::log10(std::max(power, 1e-12));
}

/// The power of each overlapping moment, with the bass counting for less and the treble for more.
std::vector<double> MomentPowers(const Signal& signal) {
    constexpr std::size_t SLICE = SAMPLE_RATE / 100;
    constexpr std::size_t SLICES_IN_A_MOMENT = 12;
    constexpr double TREBLE_LIFT = 0.6;
    Filter bass(90, 0.5);
    Filter treble(1500, 0.5);
    std::vector<double> slices(signal.size() / SLICE + 1);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double body = bass.Step(signal[i]).high;
        const double heard = body + TREBLE_LIFT * (body - treble.Step(body).low);
        slices[i / SLICE] += heard * heard;
    }
    // Each slice lasts 10 ms and counts towards 12 moments, so a moment spans 120 ms and a new one
    // begins every 10 ms. The extra places take the spill of the last slices.
    std::vector<double> moments(slices.size() + SLICES_IN_A_MOMENT);
    for (std::size_t i = 0; i < slices.size(); ++i) {
        for (std::size_t j = 0; j < SLICES_IN_A_MOMENT; ++j) moments[i + j] += slices[i] / (SLICE * SLICES_IN_A_MOMENT);
    }
    return moments;
}

}  // namespace

Loudness Measure(const Signal& signal) {
    constexpr double REST_POWER_SHARE = 0.02;
    const std::vector<double> moments = MomentPowers(signal);
    const double loudest = std::ranges::max(moments);
    double sum = 0;
    int sounding = 0;
    for (double power : moments) {
        // A share of 0.02 is about 17 dB below the loudest moment. The loudest itself always
        // passes, so `sounding` is never 0 below.
        if (power < loudest * REST_POWER_SHARE) continue;
        sum += power;
        ++sounding;
    }
    return {Decibels(loudest), Decibels(sum / sounding)};
}

void CloseLoop(Signal& signal, std::size_t length) {
    // With a length of 100, sample 250 is added to sample 50. A signal shorter than the loop is
    // padded with silence by the resize.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void TidyEnds(Signal& signal) {
    const double silence = Peak(signal) * Gain(-48);
    while (!signal.empty() && std::abs(signal.back()) < silence) signal.pop_back();
    FadeEnds(signal, 0.001, 0.04);
}

void LevelEffect(Signal& signal, double trimDecibels) {
    const double gain = Gain(EFFECT_DECIBELS + trimDecibels - Measure(signal).loudest);
    Scale(signal, std::min(gain, HIGHEST_PEAK / Peak(signal)));
}

void LevelMusic(Channels& channels) {
    double loudness = 0;
    double peak = 0;
    for (const Signal& channel : channels) {
        loudness += Measure(channel).sustained / static_cast<double>(channels.size());
        peak = std::max(peak, Peak(channel));
    }
    // One gain for all channels keeps the balance between them.
    for (Signal& channel : channels) Scale(channel, std::min(Gain(MUSIC_DECIBELS - loudness), HIGHEST_PEAK / peak));
}

}  // namespace sound

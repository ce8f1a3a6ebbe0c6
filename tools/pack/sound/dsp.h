#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace sound {

constexpr int SAMPLE_RATE = 44100;
constexpr double TAU = 2 * std::numbers::pi;

/// One channel of sound.
using Signal = std::vector<float>;

/// The channels of a clip, all of one length: one for an effect, two for music.
using Channels = std::vector<Signal>;

/// Random numbers that are the same on every machine, so that a source always renders to the same samples.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine(seed) {}

    /// A number from -1 to 1.
    double Roll() { return static_cast<double>(engine()) / std::mt19937::max() * 2 - 1; }

private:
    std::mt19937 engine;
};

/// A two-pole filter whose frequency may move while it runs.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    explicit Filter(double hertz = 1000, double resonance = 0.707) { Tune(hertz, resonance); }

    void Tune(double hertz, double resonance);
    Output Step(double input);

private:
    double slope = 0;
    double damping = 0;
    double bandState = 0;
    double lowState = 0;
};

std::size_t Samples(double seconds);
double Seconds(std::size_t samples);
double Gain(double decibels);

/// The frequency of a MIDI key, which may lie between two keys, and back.
double Hertz(double key);
double Key(double hertz);

/// The value at `progress` (0 to 1) of a smooth curve through evenly spaced points.
double Along(const std::vector<double>& points, double progress);

/// Adds `part` to `mix` from sample `start` on, lengthening `mix` as needed.
void Add(Signal& mix, const Signal& part, std::size_t start = 0, double gain = 1);
void Scale(Signal& signal, double gain);
void FadeEnds(Signal& signal, double inSeconds, double outSeconds);
double Peak(const Signal& signal);

/// Takes out the rumble below `lowHertz` and the hiss above `highHertz`.
void KeepBand(Signal& signal, double lowHertz, double highHertz);

/// Plays a signal `speed` times as fast.
Signal Resample(const Signal& signal, double speed);

/// The echoes alone of a small, soft room, about as loud as the signal. Each `side` (0 or 1) has its own echoes.
Signal Echoes(const Signal& signal, double decaySeconds, int side = 0);

}  // namespace sound

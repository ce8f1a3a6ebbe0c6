#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// How a key is reached from the one before it.
enum class RigEase : std::uint8_t { Smooth, Linear, In, Out, Back, Step };

struct RigKey {
    float time = 0;
    float value = 0;
    /// Change per second, with which smooth stretches arrive and leave.
    float slope = 0;
    RigEase ease = RigEase::Smooth;
};

/// A sine that is added to a curve's keys.
struct RigWave {
    float amplitude = 0;
    float cycles = 1;
    /// Cycles by which it is late.
    float phase = 0;
    bool settles = false;
    bool bounces = false;
};

/// The course of one of a pose's numbers through an animation.
struct RigCurve {
    /// Index into `RigChannels::values`.
    int channel = 0;
    /// In order of time; never empty.
    std::vector<RigKey> keys;
    RigWave wave;

    float At(float time, float length) const;
};

struct RigShowKey {
    float time = 0;
    /// Index into the slot's attachments, or -1 for none.
    int attachment = -1;
};

/// What one slot shows through an animation.
struct RigShowCurve {
    int slot = 0;
    std::vector<RigShowKey> keys;
};

/// A named moment of an animation.
struct RigMarker {
    float time = 0;
    std::string name;
};

struct RigAnimation {
    std::string name;
    /// Seconds; always above zero.
    float length = 1;
    /// Seconds that blending into it takes.
    float fade = 0;
    /// Its bone curves add to the lower tracks instead of replacing them.
    bool additive = false;
    std::vector<RigCurve> curves;
    std::vector<RigShowCurve> shows;
    std::vector<RigMarker> markers;
};

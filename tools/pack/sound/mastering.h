#pragma once

#include "pack/sound/dsp.h"

namespace sound {

/// How loud a signal seems, in dB below full scale, weighted as the ear hears it.
struct Loudness {
    /// Of its loudest moment, which is how a short effect is judged.
    double loudest = 0;
    /// Of all the time that it sounds, leaving out its rests.
    double sustained = 0;
};

Loudness Measure(const Signal& signal);

/// Folds whatever rings on past `length` samples back onto the start, so that the end runs into the beginning.
void CloseLoop(Signal& signal, std::size_t length);

/// Cuts the silence off the end of a sound that plays once, and fades both ends so that neither clicks.
void TidyEnds(Signal& signal);

/// Brings an effect to the level that all effects share, plus `trimDecibels`.
void LevelEffect(Signal& signal, double trimDecibels);

/// Brings a piece to the level that all music shares, which lies beneath the effects.
void LevelMusic(Channels& channels);

}  // namespace sound

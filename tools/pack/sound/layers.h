#pragma once

#include "pack/sound/dsp.h"

namespace YAML {
class Node;
}

/// The kinds of layer that a recipe mixes. Each reads its settings as content/sounds/README.md describes them.
namespace sound {

/// What differs from one sounding of a layer to the next.
struct Take {
    double semitones;
    /// Above 1, everything takes longer.
    double stretch;
    Dice& dice;
};

Signal RenderTone(const YAML::Node& layer, Take take);
Signal RenderNoise(const YAML::Node& layer, Take take);
Signal RenderVoice(const YAML::Node& layer, Take take);
Signal RenderStrike(const YAML::Node& layer, Take take);
Signal RenderPlay(const YAML::Node& layer, Take take);
Signal RenderSpeech(const YAML::Node& layer, Take take);

}  // namespace sound

#pragma once

#include <string>
#include <vector>

#include "pack/sound/dsp.h"

namespace YAML {
class Node;
}

namespace sound {

/// The clips that a score makes, one for each arrangement. They are all of one length, so they can play together.
std::vector<std::string> ArrangementNames(const YAML::Node& score);

/// Renders one arrangement as a levelled loop: in stereo, or in mono when the score is an effect that a toy plays.
Channels RenderArrangement(const YAML::Node& score, const std::string& name);

}  // namespace sound

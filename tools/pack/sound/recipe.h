#pragma once

#include <string>
#include <vector>

#include "pack/sound/dsp.h"

namespace YAML {
class Node;
}

namespace sound {

/// The clips that a recipe makes: `name` itself, or "name_1", "name_2" and so on when it has variants.
std::vector<std::string> ClipNames(const std::string& name, const YAML::Node& recipe);

/// Renders and levels one of those clips.
Signal RenderRecipe(const YAML::Node& recipe, std::size_t variant);

}  // namespace sound

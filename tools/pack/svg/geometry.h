#pragma once

#include <glm/mat2x2.hpp>
#include <string_view>

#include "pack/svg/element.h"

namespace svg {

/// About how wide and high a shape is, in its own coordinates.
glm::vec2 RoughSize(const Element& shape);

/// What a `transform` attribute does to directions.
glm::mat2 LinearPart(std::string_view transform);

}  // namespace svg

#pragma once

#include "pack/svg/sheet.h"

/// A closed line, counter-clockwise.
using Loop = std::vector<glm::vec2>;

/// The outer edges of a picture's solid islands, simplified, in units from its bottom-left. Holes and specks are left
/// out.
std::vector<Loop> TraceOutline(const svg::Picture& picture);

#pragma once

#include "pack/rig/figure.h"

namespace rigs {

/// Compiles the source's animations into the figure, whose slots gain the attachments that they show.
void AddAnimations(const Source& source, Figure& figure);

}  // namespace rigs

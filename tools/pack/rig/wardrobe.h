#pragma once

#include "pack/packer.h"
#include "pack/rig/figure.h"
#include "pack/rig/looks.h"

namespace rigs {

/// Gives the figure its skins, with their pictures and meshes. Returns the drawing of each of the model's pictures,
/// with the box that it was cropped to.
std::vector<svg::Drawing> AddSkins(Packer& packer, const std::string& rigName, const Source& source,
                                   const std::vector<SkinPlan>& skins, Figure& figure);

}  // namespace rigs

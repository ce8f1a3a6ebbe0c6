#pragma once

#include "engine/rig/rig_model.h"
#include "pack/packer.h"
#include "pack/rig/looks.h"

namespace rigs {

/// Adds the pictures that a rig's `stills` ask for. `drawings` are those of the model's pictures.
void AddStills(Packer& packer, const Source& source, const std::vector<SkinPlan>& skins, const RigModel& model,
               const std::vector<svg::Drawing>& drawings);

}  // namespace rigs

#pragma once

#include "pack/rig/figure.h"
#include "pack/svg/sheet.h"

namespace rigs {

/// The triangles that carry a picture in a slot. `area` is where the picture lies in the figure; `margin` is how many
/// of the empty texels round it they also cover, so that a turned piece keeps its soft edge.
RigMesh BuildMesh(const svg::Picture& picture, const Rect& area, int margin, const SlotPlan& slot);

/// A rectangle that the figure stays inside, whatever it wears and plays.
Rect MeasureReach(const RigModel& model);

}  // namespace rigs

#include "world/motion/attach_rope.h"

#include "engine/render/line_renderer.h"

void AttachRope::Describe(Type<AttachRope>& type) {
    type.Field("point1", &AttachRope::point1).Field("point2", &AttachRope::point2);
}

void AttachRope::OnStart() {
    lineRenderer = Owner().Require<LineRenderer>();
}

void AttachRope::OnLateFrame() {
    // An end may be gone, as a popped balloon is; the rope then stays as it last was.
    if (!point1 || !point2) return;
    lineRenderer->points = {point1->Position(), point2->Position()};
}

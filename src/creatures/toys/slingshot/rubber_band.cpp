/*
 * Late in the frame, turns and lengthens the picture to reach the end node, measured in the
 * parent's space.
 */
#include "creatures/toys/slingshot/rubber_band.h"

void RubberBand::Describe(Type<RubberBand>& type) {
    type.Field("end", &RubberBand::end);
}

void RubberBand::OnLateFrame() {
    const Vec2 span = Owner().Parent()->ToLocal(end->Position()) - Owner().LocalPosition();
    Owner().SetLocalAngle(glm::degrees(std::atan2(span.y, span.x)));
    picture->size.x = glm::length(span);
}

/*
 * Raises the camera's orthographic size once, at creation, to what the wanted half width needs.
 */
#include "minigames/prototypes/least_view_width.h"

#include "engine/render/camera.h"

void LeastViewWidth::Describe(Type<LeastViewWidth>& type) {
    type.Field("halfWidth", &LeastViewWidth::halfWidth).Field("keepBottom", &LeastViewWidth::keepBottom);
}

void LeastViewWidth::OnCreate() {
    Camera& camera = Owner().Require<Camera>();
    // Half the width is size times aspect, so 6 at an aspect of 0.5 needs 12.
    const float wider = std::max(camera.orthographicSize, halfWidth / camera.Aspect());
    // Growing from 5 to 12 shows 7 more below, so the camera rises by 7.
    if (keepBottom) Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(0, wider - camera.orthographicSize, 0));
    camera.orthographicSize = wider;
}

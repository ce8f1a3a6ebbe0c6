/*
 * On a screen within 0.001 of 4:3, sets the camera size and follow height once, at creation, and
 * shifts and stretches the ground to match. Other shapes keep what the scene set.
 */
#include "minigames/jumper/jumper_camera.h"

#include "engine/render/camera.h"
#include "minigames/jumper/jumper_controller.h"

namespace {

constexpr float FOUR_BY_THREE = 4.0f / 3.0f;
constexpr float SAME_SHAPE = 0.001f;

}  // namespace

void JumperCamera::Describe(Type<JumperCamera>& type) {
    type.Field("mainCam", &JumperCamera::mainCam)
        .Field("groundObj", &JumperCamera::groundObj)
        .Field("camSize", &JumperCamera::camSize)
        .Field("yAdjust", &JumperCamera::yAdjust)
        .Field("groundScaleAdjust", &JumperCamera::groundScaleAdjust)
        .Field("game", &JumperCamera::game)
        .Field("followHeight", &JumperCamera::followHeight);
}

void JumperCamera::OnCreate() {
    if (std::abs(mainCam->Aspect() - FOUR_BY_THREE) > SAME_SHAPE) return;
    mainCam->orthographicSize = camSize;
    if (game) game->FollowFrom(followHeight);
    groundObj->Translate({0, yAdjust, 0});
    // groundScaleAdjust replaces the y scale and does not multiply it; x and z are read first so
    // that they survive.
    const Vec3 scale = groundObj->LocalScale();
    groundObj->SetLocalScale({scale.x, groundScaleAdjust, scale.z});
}

/*
 * Throws a node about its resting place while shakeDuration is above zero, then puts it back
 * there.
 */
#include "minigames/basketball/camera_shake.h"

#include "engine/core/frame.h"
#include "engine/core/rng.h"

void CameraShake::Describe(Type<CameraShake>& type) {
    type.Field("camTransform", &CameraShake::camTransform)
        .Field("shakeAmount", &CameraShake::shakeAmount)
        .Field("decreaseFactor", &CameraShake::decreaseFactor)
        .Watch("shakeDuration", &CameraShake::shakeDuration);
}

void CameraShake::OnCreate() {
    // OnEnable and OnFrame use the node without a check, so the owner stands in when none is set.
    if (!camTransform) camTransform = Owner();
}

void CameraShake::OnEnable() {
    originalPos = camTransform->LocalPosition();
}

void CameraShake::OnFrame() {
    if (shakeDuration > 0) {
        // Only across the picture: a shake along the view would change nothing.
        const Vec2 offset = rng::InsideUnitCircle() * shakeAmount;
        // Added to the resting place, not the current one, so the offsets cannot pile up into a
        // drift.
        camTransform->SetLocalPosition(originalPos + Vec3(offset, 0));
        shakeDuration -= frame::Delta() * decreaseFactor;
    } else {
        shakeDuration = 0;
        camTransform->SetLocalPosition(originalPos);
    }
}

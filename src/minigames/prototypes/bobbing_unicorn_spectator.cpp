/*
 * Gives each spectator a random small unicorn skin, bobbing speed and bobbing height on its first
 * frame, then moves it up and down on every later frame. The curve sets the direction and strength
 * of the movement, not the position itself.
 */
#include "minigames/prototypes/bobbing_unicorn_spectator.h"

#include "creatures/animal_data.h"
#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "engine/rig/rig.h"
#include "minigames/prototypes/looped_curve.h"

namespace {

constexpr int SMALL_KINDS = 11;

}  // namespace

void BobbingUnicornSpectator::Describe(Type<BobbingUnicornSpectator>& type) {
    using Self = BobbingUnicornSpectator;
    type.Field("skeletonAnimation", &Self::skeletonAnimation)
        .Field("bobbingCurve", &Self::bobbingCurve)
        .Field("minSpeed", &Self::minSpeed)
        .Field("maxSpeed", &Self::maxSpeed)
        .Field("minHeight", &Self::minHeight)
        .Field("maxHeight", &Self::maxHeight);
}

void BobbingUnicornSpectator::OnFrame() {
    if (!initialized) {
        Rig& rig = *skeletonAnimation;
        rig.SetSkin(AnimalData::GetUnicornTypesToString(static_cast<UnicornTypes>(rng::Int(0, SMALL_KINDS)), true));
        rig.ResetToSetupPose();
        bobbingSpeed = rng::Real(minSpeed, maxSpeed);
        bobbingHeight = rng::Real(minHeight, maxHeight);
        initialized = true;
        return;
    }
    timer += frame::Delta() * bobbingSpeed;
    Vec3 at = Owner().LocalPosition();
    // The curve acts as a velocity: a value of 1 gives (1 - 0.5) * 2 = 1, a rise of bobbingHeight
    // units per second, 0.5 holds still and 0 sinks at the same rate.
    at.y += bobbingHeight * frame::Delta() * (LoopedCurve(bobbingCurve, timer) - 0.5f) * 2;
    Owner().SetLocalPosition(at);
}

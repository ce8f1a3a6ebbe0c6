/*
 * Runs a cycle of tilt, throw and landing, one step a frame. While both seats are taken, the plank
 * turns until the end named by `side` is at the top. That rider is then thrown, and the landing
 * flips `side` so that the other end rises next. The seats read `side` too, to decide whose stay
 * counts.
 */
#include "creatures/toys/pairs/toy_seesaw.h"

#include "creatures/creature_effects.h"
#include "creatures/toys/pairs/toy_seesaw_base.h"
#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "world/audio/sound_controller.h"
#include "world/world.h"

namespace {

constexpr float THROW_VOLUME = 2;

}  // namespace

void ToySeesaw::Describe(Type<ToySeesaw>& type) {
    type.Field("seats", &ToySeesaw::seats)
        .Field("pivotTransform", &ToySeesaw::pivotTransform)
        .Field("stand", &ToySeesaw::stand)
        .Field("rotationLimit", &ToySeesaw::rotationLimit)
        .Field("speedMultiplier", &ToySeesaw::speedMultiplier)
        .Field("jumpHeight", &ToySeesaw::jumpHeight)
        .Field("trickRotations", &ToySeesaw::trickRotations)
        .Watch("side", &ToySeesaw::side)
        .Watch("phase", &ToySeesaw::phase)
        .Watch("trickRotation", &ToySeesaw::trickRotation);
}

void ToySeesaw::OnStart() {
    rot = -rotationLimit;
    pivotTransform->SetLocalAngle(rot);
}

void ToySeesaw::OnTouch(std::shared_ptr<QuovTouch>) {
    AnswerTouch(*stand, Sounds::SqueakyToy);
    for (const auto& seat : seats) seat->ProlongStay();
    if (IsFull()) queuedTrickRotation = rng::Pick(trickRotations);
}

bool ToySeesaw::IsFull() const {
    return std::ranges::all_of(seats, [](const auto& seat) { return seat->IsEquipped(); });
}

void ToySeesaw::OnFrame() {
    ToySeesawBase& rising = *seats.at(side > 0 ? 1 : 0);
    // Asks for the thrown rider alone, so a throw is finished even if the partner leaves during
    // it.
    if (phase == Phase::Throwing && rising.IsEquipped()) {
        Fly(rising);
    } else if (IsFull()) {
        Tilt(rising);
    } else if (std::exchange(phase, Phase::Resting) == Phase::Tilting && rising.IsEquipped()) {
        // Its partner has left it half way up.
        rising.PlayLandedAnimations();
    }
}

void ToySeesaw::Tilt(ToySeesawBase& rising) {
    if (std::exchange(phase, Phase::Tilting) != Phase::Tilting) rising.PlayMidAirAnimations();
    const float top = rotationLimit * side;
    // At the default 2 degrees a second, going from -15 to 15 takes 15 s. The test for the top
    // below is exact, so MoveTowards has to end on the target itself.
    rot = MoveTowards(rot, top, speedMultiplier * frame::Delta());
    pivotTransform->SetLocalAngle(rot);
    for (const auto& seat : seats) seat->PlaceRider(0, 0);
    if (rot == top) Throw();
}

void ToySeesaw::Throw() {
    phase = Phase::Throwing;
    jumpTimer = 0;
    // Taking the queued turn clears it, so a tap counts for one throw, and one made during a throw
    // is kept for the next.
    trickRotation = std::exchange(queuedTrickRotation, 0);
    for (const Sounds sound : {Sounds::AnimalJump, Sounds::SeesawSwings}) {
        SoundController::instance->PlaySound(sound, THROW_VOLUME, true, Owner().Position().x);
    }
}

void ToySeesaw::Fly(ToySeesawBase& thrown) {
    jumpTimer += frame::Delta();
    if (jumpTimer < 1)
        return thrown.PlaceRider(World::ParabolaHelper(jumpTimer, jumpHeight), trickRotation * jumpTimer);
    thrown.PlaceRider(0, 0);
    thrown.PlayLandedAnimations();
    phase = Phase::Resting;
    side = -side;
}

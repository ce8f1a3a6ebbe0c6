/*
 * Feeds the base class's hop queue with random drums, some when a stay begins and one for a tap
 * during it; the base works the queue off and calls Strike as a hop comes down.
 */
#include "creatures/toys/music/toy_drums.h"

#include "engine/core/rng.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "world/audio/sound_controller.h"

void ToyDrums::Describe(Type<ToyDrums>& type) {
    type.Base<ToyInstrument>()
        .Field("drumPositions", &ToyDrums::drumPositions)
        .Field("minJumps", &ToyDrums::minJumps)
        .Field("maxJumps", &ToyDrums::maxJumps)
        .Field("drumSounds", &ToyDrums::drumSounds)
        .Field("hitFx", &ToyDrums::hitFx);
}

void ToyDrums::OnTouch(std::shared_ptr<QuovTouch> touch) {
    ToyBase::OnTouch(std::move(touch));
    // The hop under way stays in the queue until it is finished, so with `maxJumps` at 2 a tap
    // during a lone hop adds one and the next tap adds nothing.
    if (IsEquipped() && QueuedHops() < maxJumps) QueueRandomDrum();
}

void ToyDrums::EndEquip() {
    ToyInstrument::EndEquip();
    SetDropAreaEnabled(true);
    BeginToyAnimation();
}

void ToyDrums::BeginToyAnimation() {
    for (int count = rng::Int(minJumps, maxJumps); count > 0; --count) QueueRandomDrum();
}

void ToyDrums::Strike(Node& spot) {
    constexpr float SQUASH = -0.12f;
    constexpr float WOBBLE_SECONDS = 0.35f;
    SoundController::instance->PlaySound(drumSounds);
    tween::PunchScale(*spot.Parent(), SQUASH, WOBBLE_SECONDS);
    Instantiate(hitFx, &spot);
}

void ToyDrums::QueueRandomDrum() {
    QueueHop(*rng::Pick(drumPositions));
}

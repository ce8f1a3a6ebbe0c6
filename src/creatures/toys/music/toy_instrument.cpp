#include "creatures/toys/music/toy_instrument.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "engine/core/frame.h"

void ToyInstrument::Describe(Type<ToyInstrument>& type) {
    type.Base<ToyBase>().Watch("queuedHops", &ToyInstrument::QueuedHops);
}

void ToyInstrument::EndEquip() {
    ToyBase::EndEquip();
    // Nothing holds the creature between hops, so a passer-by would push it off.
    animal->sphereCollider->SetEnabled(false);
}

void ToyInstrument::EquipedUpdate() {
    equipedTimer += frame::Delta();
    if (!hops.empty()) {
        Hop();
    } else if (equipedTimer >= timeInToy) {
        BeginRemove();
    }
}

void ToyInstrument::EndRemove() {
    hops.clear();
    ToyBase::EndRemove();
}

void ToyInstrument::Hop() {
    constexpr float SAME_SPOT = 0.1f;
    const Vec3 from = animal->Owner().Position();
    const Vec3 to = hops.front()->Position();
    if (std::abs(to.x - from.x) > SAME_SPOT) {
        animal->animController->Turn(to.x < from.x ? Direction::Left : Direction::Right);
    }

    // The note sounds as the hooves come down, not when the landing squat is over.
    const bool wasFlying = animal->jumpState == JumpState::InAir;
    animal->PerformJump(from, to, [this] {
        hops.pop_front();
        if (hops.empty()) animal->PlayAnimation(Animations::Idle, true, Direction::Neutral, true);
    });
    if (wasFlying && animal->jumpState == JumpState::End) Strike(*hops.front());
}

/*
 * Plays one wash animation while the creature sits in the tub, and lets the events in that
 * animation switch the particles. EndEquip starts the wash, and EndRemove goes back to idling once
 * the creature has jumped out.
 */
#include "creatures/toys/powered/toy_bathtub.h"

#include "engine/particles/particle_system.h"

void ToyBathtub::Describe(Type<ToyBathtub>& type) {
    type.Base<ToyBase>()
        .Field("animList", &ToyBathtub::animList)
        .Field("water", &ToyBathtub::water)
        .Field("shampoo", &ToyBathtub::shampoo);
}

void ToyBathtub::OnCreate() {
    animController = animList->Init();
    animController->skeletonAnimation->onEvent.Add(
        *this, [this](const RigEntry&, const std::string& name) { HandleEvent(name); });
    StopToyAnimation();
}

void ToyBathtub::EndEquip() {
    ToyBase::EndEquip();
    BeginToyAnimation();
    PlayRiderIdle(Direction::Right);
}

void ToyBathtub::EndRemove() {
    ToyBase::EndRemove();
    StopToyAnimation();
}

void ToyBathtub::BeginToyAnimation() {
    PlaySound(Sounds::Bathtub);
    // The stay is set to the length of the wash just drawn, so the base's CountStay ends the ride
    // as the animation ends.
    timeInToy = animController->PlayAnimation(animList->actives.RandomAnim(), false)->Length();
}

void ToyBathtub::StopToyAnimation() {
    animController->PlayAnimation(animList->idles.RandomAnim(), true);
    // A ride cut short never reaches the events that end the particles, so both are stopped here
    // too.
    water->Stop();
    shampoo->Stop();
}

void ToyBathtub::HandleEvent(const std::string& name) {
    if (name == "waterParticleStart") water->Play();
    if (name == "waterParticleEnd") water->Stop();
    if (name == "shampooParticleStart") shampoo->Play();
    if (name == "shampooParticleEnd") shampoo->Stop();
}

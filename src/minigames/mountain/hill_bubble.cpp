/*
 * Bursts the bubble when a collider whose node has a PlayerController enters its trigger, leaving
 * an effect and a pop behind.
 */
#include "minigames/mountain/hill_bubble.h"

#include "engine/scene/template.h"
#include "minigames/mountain/player_controller.h"
#include "world/audio/sound_controller.h"

void HillBubble::Describe(Type<HillBubble>& type) {
    type.Field("burstEffect", &HillBubble::burstEffect).Watch("burst", &HillBubble::burst);
}

void HillBubble::OnTriggerBegin2D(Collider2D& other) {
    if (other.Owner().Get<PlayerController>()) Burst();
}

void HillBubble::Burst() {
    // Burst can also be called from outside; the flag keeps a second call from popping again.
    if (burst) return;
    burst = true;
    if (burstEffect) Instantiate(burstEffect, Owner().Position());
    SoundController::instance->PlaySound(Sounds::BubbleMachinePop);
    Owner().Destroy();
}

/*
 * Keeps a pad under its creature and shows or hides its sprites by asking the controller, frame by
 * frame, for its state and pressed index. The controller sends nothing to the pad.
 */
#include "minigames/sequence/sequence_button.h"

#include <numbers>

#include "engine/core/frame.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/sequence/sequence_controller.h"

namespace {

/// Of the 2-second pulse.
constexpr float PULSE = 0.2f;

}  // namespace

void SequenceButton::Describe(Type<SequenceButton>& type) {
    type.Field("animal", &SequenceButton::animal)
        .Field("index", &SequenceButton::index)
        .Field("rend", &SequenceButton::rend)
        .Field("pressedRend", &SequenceButton::pressedRend)
        .Field("isAnimal", &SequenceButton::isAnimal)
        .Field("depth", &SequenceButton::depth);
}

void SequenceButton::OnFrame() {
    const SequenceController* game = SequenceController::instance.Get();
    if (isAnimal || !game) return;
    // Only x is taken from the creature, so the pad stays down while the creature hops.
    Owner().SetLocalPosition({animal->LocalPosition().x, depth, 0});
    const bool waiting = game->State() == SequenceState::WaitingForInput;
    rend->Owner().SetActive(waiting);
    pressedRend->Owner().SetActive(waiting && game->PressedIndex() == index);
    // The scale is 1.2 at 0.5 seconds, 0.8 at 1.5 and back to 1 at 2.
    Owner().SetLocalScale(1 + PULSE * std::sin(std::numbers::pi_v<float> * static_cast<float>(frame::Time())));
}

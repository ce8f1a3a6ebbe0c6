#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

/// The pad under a creature of the sequence game, which the player taps to make it hop. It shows only while the
/// game waits for the player, pulsing, and lights up under the creature last tapped.
class SequenceButton : public Component {
public:
    static void Describe(Type<SequenceButton>& type);

    /// The creature's place in the row.
    int index = 0;

private:
    void OnFrame() override;

    Ref<Node> animal;
    Ref<SpriteRenderer> rend;
    Ref<SpriteRenderer> pressedRend;
    /// On the creature itself, where it only tells which creature was touched.
    bool isAnimal = false;
    /// Below the row's ground.
    float depth = -1.2f;
};

#pragma once

#include "engine/scene/component.h"

class AudioClip;
class Collider2D;

/// One key of the piano.
class InstrumentNote : public Component {
public:
    static void Describe(Type<InstrumentNote>& type);

    /// Sounds it, and lights it up for `playTime`.
    void Play();

    Ref<Collider2D> myCollider;
    /// Where a creature lands on it; a node below this one.
    Ref<Node> snapPoint;

private:
    std::shared_ptr<AudioClip> clipNote;
    Ref<Node> keySprite;
    float playTime = 0.5f;
    RoutineHandle release;
};

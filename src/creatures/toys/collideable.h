#pragma once

#include "engine/scene/component.h"

class BedBehaviour;
class Collider2D;
class ToyBase;

/// Marks the 2D collider on its node as the place to drop a creature for a toy, or else for a bed.
class Collideable : public Component {
public:
    static void Describe(Type<Collideable>& type);

    Ref<Collider2D> myCollider;
    Ref<ToyBase> toy;
    Ref<BedBehaviour> bed;
};

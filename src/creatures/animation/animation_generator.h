#pragma once

#include "engine/scene/component.h"

/// Marks the figure that a creature's animation lists drive. It holds nothing and does nothing by itself.
class AnimationGenerator : public Component {
public:
    static void Describe(Type<AnimationGenerator>& type);
};

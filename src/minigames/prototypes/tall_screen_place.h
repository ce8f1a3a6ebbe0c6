#pragma once

#include "engine/scene/component.h"

/// Moves its node to another place on a screen that is taller than it is wide, where a side-by-side layout would
/// leave too little room. It acts as the node is made, before the games take their creatures' home spots.
class TallScreenPlace : public Component {
public:
    static void Describe(Type<TallScreenPlace>& type);

private:
    void OnCreate() override;

    /// The local position on a tall screen.
    Vec3 position{0};
};

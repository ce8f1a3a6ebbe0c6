#pragma once

#include "engine/scene/component.h"

/// A coin on its way to the coin bar, which moves it.
class Coin : public Component {
public:
    static void Describe(Type<Coin>& type) { type.Watch("amount", &Coin::amount); }

    int amount = 0;
    /// The game time of its launch, and the place in the bar's space.
    double time = 0;
    Vec3 origin{0};
};

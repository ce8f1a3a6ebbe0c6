#pragma once

#include "engine/core/rng.h"
#include "playtest/player.h"

/// A child who taps, drags and throws at random, half of the time at something that answers a touch.
/// It keeps its finger off nodes tagged "Quit", and draws on its own numbers, so the game's are not disturbed.
class Monkey {
public:
    explicit Monkey(Player& player) : player(player), chance(player.setup.seed) {}

    void Play(double seconds);

private:
    void MakeGesture();
    Vec2 PickPoint();

    Player& player;
    RandomStream chance;
};

#pragma once

#include "engine/scene/component.h"

/// The more-games button's wobble. Made where the host allows other games, it starts the promotion client;
/// elsewhere it hides its button.
class MoreGameButtonShake : public Component {
public:
    static void Describe(Type<MoreGameButtonShake>& type);

    void ShakeButton();

    bool showMoreGame = true;

private:
    void OnCreate() override;
    void OnStart() override { ShakeButton(); }
};

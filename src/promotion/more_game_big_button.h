#pragma once

#include "engine/scene/component.h"

/// A big more-games button. It tells the game when it appears and goes, so that other ad surfaces can make room, and
/// shows its caption in the player's language.
class MoreGameBigButton : public Component {
public:
    static void Describe(Type<MoreGameBigButton>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<Node> zh;
    Ref<Node> en;
};

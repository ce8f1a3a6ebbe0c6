#pragma once

#include "engine/scene/component.h"

class Sprite;

/// Anything that crosses the flying prototype's screen from right to left, at the game's current speed, and is
/// removed once it is out of sight.
class ScrollAcrossScript : public Component {
public:
    static void Describe(Type<ScrollAcrossScript>& type);

    /// `sprite` is only used by a cloud.
    void Init(float multiplier, float timeUntilDestroy, const std::shared_ptr<Sprite>& sprite = nullptr);

private:
    void OnFrame() override;

    float multiplier = 1;
    float timeUntilDestroy = 0;
    bool initialized = false;
    bool isCloud = false;
};

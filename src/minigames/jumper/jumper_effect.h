#pragma once

#include "engine/scene/component.h"

/// Something that is not part of a row, such as a sign or a burst of stars, but moves down with the jumper's world.
class JumperEffectV2 : public Component {
public:
    static void Describe(Type<JumperEffectV2>& type);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

/// A coin on a platform, turning on its edge.
class JumperCoinV2 : public Component {
public:
    static void Describe(Type<JumperCoinV2>& type);

private:
    void OnFrame() override;

    float spinSpeed = 4;
};

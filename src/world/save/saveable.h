#pragma once

#include "engine/scene/component.h"

/// Saves where its node is, once a second.
class Saveable : public Component {
public:
    static void Describe(Type<Saveable>& type);

    std::string key;

private:
    void OnFrame() override;

    float timer = 0;
};

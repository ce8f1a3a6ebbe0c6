#pragma once

#include "engine/scene/component.h"

/// Sets several nodes twinkling, each after a delay of its own. They all have a `LerpScale` and a `LerpColor`.
class AnimatedImage : public Component {
public:
    static void Describe(Type<AnimatedImage>& type);

private:
    void OnStart() override;

    std::vector<Ref<Node>> objList;
    float minDelay = 0;
    float maxDelay = 1;
};

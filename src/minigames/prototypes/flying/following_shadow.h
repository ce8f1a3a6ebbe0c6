#pragma once

#include "engine/scene/component.h"

/// A shadow on the ground that keeps under what it follows, a little larger the higher that flies.
class FollowingShadow : public Component {
public:
    static void Describe(Type<FollowingShadow>& type);

private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<Node> transformToFollow;
    Vec3 initialScale{1};
};

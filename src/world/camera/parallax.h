#pragma once

#include "engine/scene/component.h"

/// Follows a share of its target's movement along one axis, so that it seems far away.
template <int AXIS>
class Parallax : public Component {
public:
    static void Describe(Type<Parallax>& type) {
        type.Field("target", &Parallax::target).Field("rate", &Parallax::rate);
    }

private:
    void OnCreate() override { home = Owner().LocalPosition()[AXIS]; }

    void OnLateFrame() override {
        if (!target) return;
        Vec3 position = Owner().LocalPosition();
        position[AXIS] = home + target->LocalPosition()[AXIS] * rate;
        if (position != Owner().LocalPosition()) Owner().SetLocalPosition(position);
    }

    Ref<Node> target;
    float rate = 0;
    float home = 0;
};

class HorizontalParallax : public Parallax<0> {};
class VerticalParallax : public Parallax<1> {};

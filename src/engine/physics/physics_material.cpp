/*
 * Reduces the friction or bounce of two touching surfaces to one number. The later of their two
 * mixes is applied, so the result is the same whichever surface is asked.
 */
#include "engine/physics/physics_material.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace {

float Mixed(float a, float b, PhysicsMaterial::Mix mix) {
    switch (mix) {
        case PhysicsMaterial::Mix::Lowest: return std::min(a, b);
        case PhysicsMaterial::Mix::Product: return a * b;
        case PhysicsMaterial::Mix::Highest: return std::max(a, b);
        case PhysicsMaterial::Mix::Average: break;
    }
    return (a + b) / 2;
}

}  // namespace

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type) {
    type.Field("friction", &PhysicsMaterial::friction)
        .Field("bounce", &PhysicsMaterial::bounce)
        .Field("frictionMix", &PhysicsMaterial::frictionMix)
        .Field("bounceMix", &PhysicsMaterial::bounceMix);
}

float PhysicsMaterial::FrictionWith(const PhysicsMaterial& other) const {
    return Mixed(friction, other.friction, std::max(frictionMix, other.frictionMix));
}

float PhysicsMaterial::BounceWith(const PhysicsMaterial& other) const {
    // A bounce of 0 with Average against 0.6 with Highest uses Highest and gives 0.6; with Average
    // on both sides it would be 0.3.
    return Mixed(bounce, other.bounce, std::max(bounceMix, other.bounceMix));
}

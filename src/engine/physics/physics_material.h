#pragma once

template <class T>
class Type;

/// How a surface grips and bounces. In content: `{friction: 0, bounce: 0.6, bounceMix: Highest}`.
struct PhysicsMaterial {
    /// How the values of two touching surfaces become one. Where they disagree, the later of these holds.
    enum class Mix { Average, Lowest, Product, Highest };

    /// Things that meet more slowly than this do not bounce, so that they come to rest.
    static constexpr float SLOWEST_BOUNCE = 1.5f;

    static void Describe(Type<PhysicsMaterial>& type);

    float FrictionWith(const PhysicsMaterial& other) const;
    float BounceWith(const PhysicsMaterial& other) const;
    bool operator==(const PhysicsMaterial&) const = default;

    float friction = 0.6f;
    /// The share of its speed that a body keeps.
    float bounce = 0;
    Mix frictionMix = Mix::Average;
    Mix bounceMix = Mix::Average;
};

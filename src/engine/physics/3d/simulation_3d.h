#pragma once

#include <vector>

#include "engine/physics/3d/bullet_world.h"
#include "engine/physics/layer_pairs.h"
#include "engine/physics/touch_log.h"

class Collider;
class RigidBody;

/// The one 3D world: its enabled bodies and colliders, and what a step does with them. Private to engine/physics.
class Simulation3D {
public:
    static Simulation3D& Instance();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// In the order they were enabled.
    const std::vector<Collider*>& Colliders() const { return colliders; }
    bool Overlap(const CollisionVolume& a, const CollisionVolume& b) { return world.Overlap(a, b); }

    void WakeAll();
    void BeginStep();
    void Step();
    void Smooth(float fraction);

    Vec3 gravity{0, -9.81f, 0};
    LayerPairs ignoredLayers;

private:
    void ReadNodes();
    void FindTouches();
    void WakeNeighbours(std::span<const ColliderTouch> touches);
    void Solve();
    void Move(RigidBody& body);
    Vec3 StopShortOfWalls(const RigidBody& body, Vec3 travel) const;
    bool Interact(const Collider& a, const Collider& b) const;
    void ForgetBodies();

    BulletWorld world;
    TouchLog touchLog;
    std::vector<RigidBody*> bodies;
    std::vector<Collider*> colliders;

    // Kept between steps only for their memory.
    std::vector<BulletWorld::Meeting> meetings;
    std::vector<BulletWorld::Constraint> constraints;
    std::vector<BodyMotion*> motions;
};

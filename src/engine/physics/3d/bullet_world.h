#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/3d/body_motion.h"

class btPersistentManifold;
class CollisionVolume;

/// Bullet's collision detection and contact solver. Private to this folder.
///
/// Every collider is an object of its own, whichever body it belongs to, and bodies are only handed over for the
/// length of one solve. So nothing is rebuilt when a body turns kinematic or a collider becomes a trigger.
class BulletWorld {
public:
    /// Two volumes that overlap or nearly do.
    struct Meeting {
        CollisionVolume* a = nullptr;
        CollisionVolume* b = nullptr;
        /// At the deepest point; negative when they overlap.
        float gap = 0;
        Vec3 point{0};
        /// From `b` towards `a`.
        Vec3 normal{0};
        btPersistentManifold* manifold = nullptr;
    };

    /// A meeting whose sides must not pass through each other.
    struct Constraint {
        btPersistentManifold* manifold = nullptr;
        /// Indices into the motions of the solve, or -1 for a side that does not give way.
        int motionA = -1;
        int motionB = -1;
        float friction = 0;
        float bounce = 0;
    };

    BulletWorld();
    ~BulletWorld();

    void Add(CollisionVolume& volume);
    void Remove(CollisionVolume& volume);
    bool Overlap(const CollisionVolume& a, const CollisionVolume& b);

    /// In no particular order. Pairs of which neither side moved cost next to nothing.
    void FindMeetings(std::vector<Meeting>& meetings);
    /// Gives each motion its velocity for the step, and eases it out of what it has sunk into.
    void Solve(std::span<BodyMotion* const> motions, std::span<const Constraint> constraints, float seconds);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

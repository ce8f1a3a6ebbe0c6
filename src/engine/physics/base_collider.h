#pragma once

#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

struct ColliderTouch;

/// What 3D and 2D colliders have in common. A collider follows its node's position, rotation and scale, and belongs
/// to the nearest enabled body on or above that node; without one it is a fixed part of the world.
class BaseCollider : public Component {
public:
    static void Describe(Type<BaseCollider>& type);

    /// Lets the two pass through each other unnoticed, until told otherwise.
    void Ignore(BaseCollider& other, bool ignore = true);
    bool Ignores(const BaseCollider& other) const;

    /// A new and higher number each time it is enabled; 0 while it is not. Events come in the order of these.
    uint64_t Serial() const { return serial; }

    /// A trigger stops nothing; it reports what overlaps it.
    bool trigger = false;
    PhysicsMaterial material;

private:
    friend class TouchLog;

    void OnEnable() final;
    void OnDisable() final;

    virtual void EnterWorld() = 0;
    virtual void LeaveWorld() = 0;
    /// Tells the listeners. `side` is 1 when this is the touch's side `a`, else -1.
    virtual void Announce(const ColliderTouch& touch, BaseCollider& other, float side) = 0;

    uint64_t serial = 0;
    std::vector<Ref<BaseCollider>> ignored;
};

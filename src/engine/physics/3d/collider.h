#pragma once

#include "engine/physics/3d/collider_geometry.h"
#include "engine/physics/audience.h"
#include "engine/physics/base_collider.h"

class Collider;
class RigidBody;
class CollisionVolume;

/// Two solid colliders touching, as one of them sees it.
struct Contact {
    Collider& own;
    Collider& other;
    Vec3 point;
    /// Points from the other collider towards this one: upwards for a body on a floor.
    Vec3 normal;
    /// The other's velocity less this one's, before the contact changed them.
    Vec3 relativeVelocity;
};

// Both sides hear of a touch after each physics step: every running listener on the collider's node, then on its
// body's. Handlers may move, switch off or destroy anything. A collider that is switched off or destroyed ends its
// touches without a word.

/// For components that react to contacts, which need a body that is not kinematic on at least one side.
class IContactListener {
public:
    virtual void OnContactBegin(const Contact&) {}
    /// In every later step while it lasts, at rest too.
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}

protected:
    ~IContactListener() = default;
};

/// For components that react to overlaps with or of a trigger, which need a body of any kind on at least one side.
class ITriggerListener {
public:
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    /// In every later step while it lasts.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

/// A shape in the 3D world. Its fields may be changed at any time.
class Collider : public BaseCollider {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    /// The body that it belongs to, or null.
    RigidBody* Body();
    Bounds WorldBounds();
    /// For the queries in this folder: its shape as it is now.
    const CollisionVolume& CurrentVolume();

    /// In the node's space.
    Vec3 center{0};

private:
    friend class RigidBody;
    friend class Simulation3D;

    /// Its shape at the node's world scale, which may be zero or negative.
    virtual ColliderGeometry MakeGeometry(Vec3 scale) const = 0;

    void EnterWorld() override;
    void LeaveWorld() override;
    void Announce(const ColliderTouch& touch, BaseCollider& other, float side) override;

    /// Catches up with the node and the fields.
    void Refresh();

    std::unique_ptr<CollisionVolume> volume;
    RigidBody* body = nullptr;
    bool bodyKnown = false;
    std::optional<uint32_t> poseVersion;
    Vec3 scale{1};
    Vec3 placedCenter{0};
    PhysicsMaterial lastMaterial;
    /// Changed in a way that should wake its body.
    bool reshaped = false;
    Audience<IContactListener> contactListeners;
    Audience<ITriggerListener> triggerListeners;
};

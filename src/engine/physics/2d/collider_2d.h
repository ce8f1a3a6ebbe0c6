#pragma once

#include "engine/physics/audience.h"
#include "engine/physics/base_collider.h"

class b2Body;
class b2Fixture;
class Collider2D;
class Figure2D;
class RigidBody2D;

/// Two solid 2D colliders touching, as one of them sees it.
struct Contact2D {
    Collider2D& own;
    Collider2D& other;
    Vec2 point;
    /// Points from the other collider towards this one: upwards for a body on a floor.
    Vec2 normal;
    /// The other's velocity less this one's, before the contact changed them.
    Vec2 relativeVelocity;
};

/// For components that react to 2D contacts. The rules are those of `IContactListener`.
class IContactListener2D {
public:
    virtual void OnContactBegin2D(const Contact2D&) {}
    virtual void OnContactStay2D(const Contact2D&) {}
    virtual void OnContactEnd2D(const Contact2D&) {}

protected:
    ~IContactListener2D() = default;
};

/// For components that react to 2D triggers. The rules are those of `ITriggerListener`.
class ITriggerListener2D {
public:
    virtual void OnTriggerBegin2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerEnd2D(Collider2D& /*other*/) {}

protected:
    ~ITriggerListener2D() = default;
};

/// A shape in the x-y plane, whatever its node's z. Its fields may be changed at any time, and at a scale of zero it
/// covers nothing. As a mere touch area it costs nothing between queries.
class Collider2D : public BaseCollider {
public:
    static void Describe(Type<Collider2D>& type);

    Collider2D();
    ~Collider2D() override;

    /// The body that it belongs to, or null.
    RigidBody2D* Body() const;

    // These are in the world, and work on a collider that is switched off too.

    Rect WorldBounds() const;
    bool Contains(Vec2 point) const;
    /// The point itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;
    bool Overlaps(const Collider2D& other) const;
    /// The other enabled colliders that it overlaps, nearest to the viewer first.
    std::vector<Collider2D*> Overlapping(LayerMask mask = {}) const;
    /// For the queries in this folder: its shape as it is now.
    const Figure2D& CurrentFigure() const;

    /// In the node's space.
    Vec2 center{0};

protected:
    /// To be called when the shape changes in a way that `Dimensions` does not show.
    void MarkReshaped() { ++shapeVersion; }

private:
    friend class Simulation2D;

    /// Adds its shape, with `center`, as the matrix places it.
    virtual void AddShape(Figure2D& target, const Mat4& matrix) const = 0;
    /// The plain fields that its shape depends on.
    virtual Vec2 Dimensions() const { return Vec2(0); }

    void EnterWorld() override;
    void LeaveWorld() override;
    void Announce(const ColliderTouch& touch, BaseCollider& other, float side) override;

    /// Never 0.
    uint32_t ShapeVersion() const;

    mutable uint32_t shapeVersion = 1;
    mutable Vec4 lastMeasures{0};
    std::unique_ptr<Figure2D> figure;
    mutable std::pair<uint32_t, uint32_t> figureVersions;

    // Its part in Box2D's world, which it only has while it is solid and there are bodies.
    const RigidBody2D* body = nullptr;
    b2Body* host = nullptr;
    bool ownsHost = false;
    std::vector<b2Fixture*> fixtures;
    Mat4 fit{1};
    uint32_t fittedShape = 0;

    Audience<IContactListener2D> contactListeners;
    Audience<ITriggerListener2D> triggerListeners;
};

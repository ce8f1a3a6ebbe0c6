#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/layer_pairs.h"
#include "engine/physics/touch_log.h"

class b2Contact;
class b2World;
class Collider2D;
class RigidBody2D;

/// The one 2D world. Private to engine/physics.
///
/// Box2D moves the bodies and only knows the solid colliders. Triggers and queries work on the colliders' own figures.
/// While there is no body, a step does nothing at all.
class Simulation2D {
public:
    static Simulation2D& Instance();

    void Add(RigidBody2D& body);
    void Remove(RigidBody2D& body);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

    /// The enabled colliders that match, lowest z first and else in the order they were enabled.
    std::vector<Collider2D*> Search(LayerMask mask, const std::function<bool(Collider2D&)>& matches) const;

    void BeginStep();
    void Step();
    void Smooth(float fraction);

    Vec2 gravity{0, -9.81f};
    LayerPairs ignoredLayers;

private:
    class Listener;

    Simulation2D();

    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void ConsiderContact(b2Contact& contact);
    void FindTriggerOverlaps();
    bool Interact(const Collider2D& a, const Collider2D& b) const;

    std::unique_ptr<Listener> listener;
    std::unique_ptr<b2World> world;
    TouchLog touchLog;
    std::vector<RigidBody2D*> bodies;
    std::vector<Collider2D*> colliders;
};

/*
 * Brings a 3D collider's volume and body up to date on demand, and passes touches on to listeners.
 * Refresh compares the node's pose version and the fields with what it saw last, so Body,
 * CurrentVolume and WorldBounds answer for the present state even between steps.
 */
#include "engine/physics/3d/collider.h"

#include "engine/physics/3d/collision_volume.h"
#include "engine/physics/3d/rigid_body.h"
#include "engine/physics/3d/simulation_3d.h"

void Collider::Describe(Type<Collider>& type) {
    type.Base<BaseCollider>().Field("center", &Collider::center);
}

Collider::Collider() : volume(std::make_unique<CollisionVolume>(this)) {}

Collider::~Collider() = default;

RigidBody* Collider::Body() {
    Refresh();
    return body;
}

Bounds Collider::WorldBounds() {
    // Braces evaluate from left to right, so CurrentVolume has refreshed the volume before Max is
    // read.
    return {CurrentVolume().Min(), volume->Max()};
}

const CollisionVolume& Collider::CurrentVolume() {
    Refresh();
    return *volume;
}

void Collider::EnterWorld() {
    Simulation3D::Instance().Add(*this);
}

void Collider::LeaveWorld() {
    Simulation3D::Instance().Remove(*this);
    // The parent may be another by the time it returns, so the body is looked up again then.
    bodyKnown = false;
}

void Collider::Refresh() {
    const Node& node = Owner();
    // `poseVersion` starts empty, so the first refresh always counts as a move.
    const bool moved = poseVersion != node.PoseVersion();
    poseVersion = node.PoseVersion();
    // A move may have been a change of parent.
    if (!bodyKnown || (moved && !(body && &body->Owner() == &node))) body = BodyAbove<RigidBody>(node);
    // A body found while Serial() is 0 is not relied on, but looked up again at the next refresh.
    bodyKnown = Serial() != 0;

    if (moved) scale = node.Scale();
    const bool resized = volume->SetGeometry(MakeGeometry(scale));
    const bool shifted = std::exchange(placedCenter, center) != center;
    if (moved || shifted) volume->SetPose({node.ToWorld(center), node.Rotation()});
    if (resized || shifted || std::exchange(lastMaterial, material) != material) reshaped = volume->moved = true;
}

void Collider::Announce(const ColliderTouch& touch, BaseCollider& otherSide, float side) {
    auto& other = static_cast<Collider&>(otherSide);
    const RigidBody* owningBody = bodyKnown ? body : Body();
    if (touch.trigger) {
        const auto hook = touch.Pick(&ITriggerListener::OnTriggerBegin, &ITriggerListener::OnTriggerStay,
                                     &ITriggerListener::OnTriggerEnd);
        triggerListeners.Address(Owner(), owningBody, [&](ITriggerListener& listener) { (listener.*hook)(other); });
        return;
    }
    // `side` turns the touch round for the collider that hears of it: with -1, a normal of (0, 1,
    // 0) becomes (0, -1, 0). The point is the same for both.
    const Contact contact{*this, other, touch.point, touch.normal * side, touch.velocity * side};
    const auto hook = touch.Pick(&IContactListener::OnContactBegin, &IContactListener::OnContactStay,
                                 &IContactListener::OnContactEnd);
    contactListeners.Address(Owner(), owningBody, [&](IContactListener& listener) { (listener.*hook)(contact); });
}

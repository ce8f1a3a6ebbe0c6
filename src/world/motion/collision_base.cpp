/*
 * Routes trigger and contact events to one filter, with detectionType choosing which of the three
 * counts. The stored collider is not cleared on leaving; it stays until another is accepted or
 * SetCollider changes it.
 */
#include "world/motion/collision_base.h"

void CollisionBase::Describe(Type<CollisionBase>& type) {
    type.Field("checkOnlySelected", &CollisionBase::checkOnlySelected)
        .Field("colliders", &CollisionBase::colliders)
        .Field("detectionType", &CollisionBase::detectionType)
        .Watch("activeCollider", &CollisionBase::activeCollider);
}

void CollisionBase::TrySetActiveCollider(Collider2D& collider) {
    const bool isSelected = std::find(colliders.begin(), colliders.end(), &collider) != colliders.end();
    // With checkOnlySelected off the list has no effect; with it on, an empty list accepts
    // nothing.
    if (isSelected || !checkOnlySelected) activeCollider = collider;
}

void CollisionBase::OnTriggerBegin2D(Collider2D& other) {
    if (detectionType == DetectionType::Entry) TrySetActiveCollider(other);
}

void CollisionBase::OnTriggerEnd2D(Collider2D& other) {
    if (detectionType == DetectionType::Exit) TrySetActiveCollider(other);
}

void CollisionBase::OnContactStay2D(const Contact2D& contact) {
    if (detectionType == DetectionType::Stay) TrySetActiveCollider(contact.other);
}

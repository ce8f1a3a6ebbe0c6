#pragma once

#include "engine/physics/2d/collider_2d.h"

enum class DetectionType { Entry, Exit, Stay };

/// Remembers the 2D collider that its node last entered, left or rested on.
class CollisionBase : public Component, public ITriggerListener2D, public IContactListener2D {
public:
    static void Describe(Type<CollisionBase>& type);

    /// With `checkOnlySelected`, takes only one of `colliders`.
    void TrySetActiveCollider(Collider2D& collider);
    void SetCollider(Collider2D* collider) { activeCollider = collider; }

    void OnTriggerBegin2D(Collider2D& other) override;
    void OnTriggerEnd2D(Collider2D& other) override;
    void OnContactStay2D(const Contact2D& contact) override;

    Ref<Collider2D> activeCollider;

private:
    bool checkOnlySelected = false;
    std::vector<Ref<Collider2D>> colliders;
    DetectionType detectionType = DetectionType::Entry;
};

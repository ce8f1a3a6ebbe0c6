/*
 * Passes the start of an overlap to a single receiver: the cannon if there is one, or else the
 * toy, or else the bed. Other triggers are ignored.
 */
#include "creatures/toys/collision_detector.h"

#include "creatures/care/bed_behaviour.h"
#include "creatures/toys/toy_base.h"

void CollisionDetector::Describe(Type<CollisionDetector>& type) {
    type.Field("toy", &CollisionDetector::toy)
        .Field("bed", &CollisionDetector::bed)
        .Field("basketballCannon", &CollisionDetector::basketballCannon);
}

void CollisionDetector::OnTriggerBegin(Collider& other) {
    if (other.trigger) return;
    if (basketballCannon) {
        OnTriggerStay(other);
    } else if (toy) {
        toy->OnTriggerBegin(other);
    } else if (bed) {
        bed->OnTriggerBegin(other);
    }
}

void CollisionDetector::OnTriggerStay(Collider& other) {
    // Staying is reported to the cannon as another beginning; a toy or bed hears only the first.
    if (basketballCannon && !other.trigger) basketballCannon->Require<ITriggerListener>().OnTriggerBegin(other);
}

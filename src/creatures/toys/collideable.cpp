/*
 * Gives the collider, toy and bed references their field names; it holds no behaviour of its own.
 */
#include "creatures/toys/collideable.h"

#include "creatures/care/bed_behaviour.h"
#include "creatures/toys/toy_base.h"
#include "engine/physics/2d/collider_2d.h"

void Collideable::Describe(Type<Collideable>& type) {
    type.Field("myCollider", &Collideable::myCollider).Field("toy", &Collideable::toy).Field("bed", &Collideable::bed);
}

/*
 * Registers the fields that tie a box to one end of a seesaw; both handlers stay empty, as
 * `ToySeesawBase` does their work.
 */
#include "creatures/toys/pairs/seesaw_seat.h"

#include "creatures/toys/pairs/toy_seesaw.h"
#include "engine/physics/2d/box_collider_2d.h"

void SeesawSeat::Describe(Type<SeesawSeat>& type) {
    type.Field("seesaw", &SeesawSeat::seesaw)
        .Field("index", &SeesawSeat::index)
        .Field("myCollider", &SeesawSeat::myCollider);
}

void SeesawSeat::SnapAnimal(BaseAnimalBehaviour& /*animal*/) {}

void SeesawSeat::OnTouch(std::shared_ptr<QuovTouch> /*touch*/) {}

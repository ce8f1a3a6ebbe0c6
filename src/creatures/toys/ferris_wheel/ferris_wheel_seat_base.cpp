#include "creatures/toys/ferris_wheel/ferris_wheel_seat_base.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/toys/ferris_wheel/toy_ferris_wheel.h"
#include "world/world.h"

void FerrisWheelSeatBase::Describe(Type<FerrisWheelSeatBase>& type) {
    type.Base<ToyBase>().Field("ferrisWheel", &FerrisWheelSeatBase::ferrisWheel);
}

void FerrisWheelSeatBase::BeginEquip() {
    ToyBase::BeginEquip();
    // The wheel moves after the toys have had their step, and would leave the rider a frame behind.
    animal->Owner().SetParent(toySnapPosition.Get());
}

void FerrisWheelSeatBase::EndEquip() {
    ToyBase::EndEquip();
    ferrisWheel->SeatEquipped();
}

void FerrisWheelSeatBase::BeginRemove() {
    ToyBase::BeginRemove();
    animal->Owner().SetParent(World::instance->gameParent.Get());
    ferrisWheel->SeatUnequipped();
}

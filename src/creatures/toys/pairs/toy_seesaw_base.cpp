/*
 * Hands its rider over to the seesaw: touches are passed on there, and the seesaw sets height and
 * angle through PlaceRider.
 */
#include "creatures/toys/pairs/toy_seesaw_base.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/toys/pairs/toy_seesaw.h"

void ToySeesawBase::Describe(Type<ToySeesawBase>& type) {
    type.Base<PairSeat>().Field("seesaw", &ToySeesawBase::seesaw);
}

void ToySeesawBase::OnTouch(std::shared_ptr<QuovTouch> touch) {
    seesaw->OnTouch(std::move(touch));
}

void ToySeesawBase::BeginEquip() {
    ToyBase::BeginEquip();
    animal->sphereCollider->SetEnabled(false);
}

void ToySeesawBase::EndEquip() {
    ToyBase::EndEquip();
    RaisePivot(true);
    animal->PlayAnimation(Animations::SwingDirectional, true, Facing(), false, true);
}

void ToySeesawBase::EquipedUpdate() {
    // The right end, with `side` 1, counts its stay while the seesaw's `side` is -1.
    if (side != seesaw->side) CountStay();
}

void ToySeesawBase::PlaceRider(float height, float degrees) {
    // PIVOT_HEIGHT makes up for the pivot that EndEquip raised.
    animal->Owner().SetPosition(toySnapPosition->Position() + Vec3(0, PIVOT_HEIGHT + height, 0));
    animal->Owner().SetAngle(degrees);
}

void ToySeesawBase::BeginRemove() {
    ToyBase::BeginRemove();
    RaisePivot(false);
}

#pragma once

#include "creatures/toys/pairs/pair_seat.h"

class ToySeesaw;

/// One end of the seesaw. Its stay stands still while it is the end that is thrown next, so a lone rider there waits
/// for a partner.
class ToySeesawBase : public PairSeat {
public:
    static void Describe(Type<ToySeesawBase>& type);

    void OnTouch(std::shared_ptr<QuovTouch> touch) override;
    void BeginRemove() override;

    /// Puts the rider that high above the saddle, turned about its middle.
    void PlaceRider(float height, float degrees);

private:
    void BeginEquip() override;
    void EndEquip() override;
    void EquipedUpdate() override;

    Ref<ToySeesaw> seesaw;
};

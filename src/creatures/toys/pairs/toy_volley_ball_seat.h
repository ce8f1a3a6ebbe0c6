#pragma once

#include "creatures/toys/pairs/pair_seat.h"

class ToyVolleyBall;

/// One side of the net. Its stay only runs out while it waits for a partner; after that, the rally decides.
class ToyVolleyBallSeat : public PairSeat {
public:
    static void Describe(Type<ToyVolleyBallSeat>& type);

    void OnTouch(std::shared_ptr<QuovTouch> touch) override;
    void BeginRemove() override;

private:
    void EndEquip() override;
    void EquipedUpdate() override;

    Ref<ToyVolleyBall> volleyBall;
};

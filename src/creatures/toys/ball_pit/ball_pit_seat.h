#pragma once

#include "engine/scene/component.h"
#include "world/touch/quov_touch.h"

class ToyBase;

/// Takes a pit's taps while its drop area is closed.
class BallPitSeat : public Component, public ITouchable {
public:
    static void Describe(Type<BallPitSeat>& type);

    void OnTouch(std::shared_ptr<QuovTouch> touch) override;

private:
    Ref<ToyBase> ballPit;
};

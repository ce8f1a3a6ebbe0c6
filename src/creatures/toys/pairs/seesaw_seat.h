#pragma once

#include "engine/scene/component.h"
#include "world/touch/quov_touch.h"

class BaseAnimalBehaviour;
class BoxCollider2D;
class ToySeesaw;

/// Names one end of a seesaw and the box that a rider is dropped on there. It only marks the seat: the end's
/// `ToySeesawBase` takes the rider in, places it and passes touches on to the seesaw.
class SeesawSeat : public Component, public ITouchable {
public:
    static void Describe(Type<SeesawSeat>& type);

    /// Places nothing; the rider is placed by the seesaw.
    void SnapAnimal(BaseAnimalBehaviour& animal);
    /// Does nothing, so that a touch here is answered once, by the end's toy.
    void OnTouch(std::shared_ptr<QuovTouch> touch) override;

    Ref<ToySeesaw> seesaw;
    /// 0 for the left end, 1 for the right, as in the seesaw's seats.
    int index = 0;
    Ref<BoxCollider2D> myCollider;
};

#pragma once

#include "engine/scene/component.h"
#include "world/touch/quov_touch.h"

class Collider2D;

/// `Hidden`: the food box, while its creature eats.
enum class ItemState { None, Returning, Dragging, Hidden };

/// A picture on the room's canvas that is dragged onto a creature, and flies home when it is let go.
class ItemBehaviour : public Component, public ITouchable {
public:
    static void Describe(Type<ItemBehaviour>& type);

    /// Picks it up.
    void OnTouch(std::shared_ptr<QuovTouch> newTouch) override;
    /// Sends it home, unless it is at rest there.
    virtual void CancelInteraction();
    ItemState State() const { return state; }

protected:
    void OnCreate() override;

    /// Follows the finger and scrolls the room at the screen's edges. Answers with the colliders now under the item.
    std::vector<Collider2D*> Drag();
    /// Where in the room the item seems to be.
    Vec3 WorldPoint() const;
    void BeginReturn();
    /// One frame of the flight home.
    void Return();
    void JumpHome();

    ItemState state = ItemState::None;
    std::shared_ptr<QuovTouch> touch;

private:
    /// Its home, from its anchor, so that it holds when the screen changes shape.
    Vec2 initialPos{0};
    Vec2 touchOffset{0};
    float timer = 0;
};

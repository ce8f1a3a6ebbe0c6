#pragma once

#include "engine/scene/component.h"
#include "world/touch/quov_touch.h"

class PolygonCollider2D;

/// A sticker on the hat. It follows the finger that holds it, and is thrown away when let go off the hat.
class PostcardStamp : public Component, public ITouchable {
public:
    static void Describe(Type<PostcardStamp>& type);

    void OnTouch(std::shared_ptr<QuovTouch> touch) override;
    /// Follows the finger from now on, without a sound.
    void Grab(std::shared_ptr<QuovTouch> touch);
    bool IsHeld() const { return touch != nullptr; }

    /// Its depth among the stickers.
    float forceZ = 0;
    Ref<PolygonCollider2D> polygonCollider2D;

private:
    void OnFrame() override;
    Vec3 TouchPoint() const;

    std::shared_ptr<QuovTouch> touch;
    /// From the finger to the sticker.
    Vec3 touchOffset{0};
};

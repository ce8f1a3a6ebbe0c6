#pragma once

#include "engine/physics/3d/collider.h"
#include "engine/physics/3d/rigid_body.h"
#include "engine/render/sprite_renderer.h"

/// One of the balls in a pit, which finds its way back if it gets out.
class BallPitBall : public Component, public ITriggerListener {
public:
    static void Describe(Type<BallPitBall>& type);

    /// Leaving that trigger brings it back at once.
    void SetArea(Node& trigger) { area = trigger; }
    /// Drops it in from above.
    void ReturnToPit();
    void OnTriggerEnd(Collider& other) override;

    Ref<RigidBody> rb;
    Ref<Node> shadow;
    Ref<Node> pit;
    /// Its number in its pit.
    int index = 0;
    /// It comes back after a few seconds far from its pit.
    bool returnAutomatically = false;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<SpriteRenderer> picture;
    /// One for each colour.
    std::vector<std::shared_ptr<Sprite>> sprites;
    /// The balls all lie in one plane, and are drawn at these offsets from it in turn, to make a heap that a rider can
    /// stand in.
    std::vector<Vec3> pictureOffsets;

    Ref<Node> area;
    /// Keeps balls that got out together from coming back together.
    float timeOffset = 0;
    float returnTimer = 0;
};

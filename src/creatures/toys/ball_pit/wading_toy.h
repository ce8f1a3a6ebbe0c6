#pragma once

#include "creatures/toys/toy_base.h"

class BallPitBall;
struct Template;

/// A toy full of balls, through which its rider wades to and fro, hopping now and then. A tap makes it jump high, and
/// starts its stay again.
class WadingToy : public ToyBase {
public:
    static void Describe(Type<WadingToy>& type);

    void OnTouch(std::shared_ptr<QuovTouch> touch) override;
    void BeginRemove() override;

protected:
    /// Makes the balls in rows from `bottom` upwards. Strays come back to `pit`.
    void CreateBalls(Vec3 bottom, Node& pit);
    /// Throws up some of the balls near the toy's own position.
    void KickBalls();
    /// One frame of the stay. The rider turns round at `left` and `right` strides from `origin`.
    void Wade(Vec3 origin, float left, float right);
    virtual void Landed() {}

    std::vector<Ref<BallPitBall>> balls;

private:
    void Walk();
    void Stride(float left, float right);
    void Jump(float speed);
    void Fly();

    std::shared_ptr<Template> ballTemplate;
    int ballCount = 0;
    /// The impulse of a kick.
    float ballForce = 1;
    float jumpVelocity = 5;
    float lowJumpVelocity = 4;
    float gravity = -9.81f;
    /// The length of a stride, and the same for a creature whose hat needs the room.
    float normalWalkDistance = 0.8f;
    float maskedWalkDistance = 0.45f;

    /// The wading has begun.
    bool hadAnimal = false;
    /// In strides, of which it takes one a second.
    float walkX = 0;
    int walkDir = 1;

    bool midair = false;
    bool isLowJump = false;
    float midairY = 0;
    float velocity = 0;
    /// A tap has asked for a high jump, which comes once `jumpDelay` has run down.
    bool triggerJump = false;
    float jumpDelay = 0;
    float lowJumpDelay = 0;
};

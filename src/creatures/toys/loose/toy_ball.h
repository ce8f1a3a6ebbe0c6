#pragma once

#include "creatures/toys/loose/loose_toy.h"

/// The bouncing ball. For a while after the player has played with it, creatures nearby chase it and kick it on.
class ToyBall : public LooseToy {
public:
    static void Describe(Type<ToyBall>& type);

    void OnTouch(std::shared_ptr<QuovTouch> newTouch) override;

    /// Seconds for which creatures still chase it.
    float interestTimer = 0;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    /// A bounce may begin in the very step that ends the contact.
    void OnContactEnd(const Contact& contact) override { OnContactStay(contact); }

    void LiftCenter(float height);
    void Roll();

    /// Carries the pictures.
    Ref<Node> pivotTransform;
    Ref<Node> rollingPicture;
    /// From the node, which rests on the floor, up to the ball's middle. In the hand the node is the middle.
    float offsetY = 0;
    float impulse = 2;

    /// Its bounce, which it does without while it is dragged.
    PhysicsMaterial pMat;
    float lastZ = 0;
};

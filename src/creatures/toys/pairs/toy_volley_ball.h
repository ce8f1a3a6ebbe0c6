#pragma once

#include "engine/scene/component.h"
#include "world/touch/quov_touch.h"

class ToyVolleyBallSeat;

/// Two creatures hop in turn and knock a ball over a net, until `jumpCount` hops have gone by without a tap.
class ToyVolleyBall : public Component, public ITouchable {
public:
    static void Describe(Type<ToyVolleyBall>& type);

    void OnTouch(std::shared_ptr<QuovTouch> touch) override;
    bool IsFull() const;
    /// Puts the ball where the left player stands.
    void StopToyAnimation();

    /// From when the rally ends, or either player leaves, until the ball is down.
    bool isOver = false;

private:
    void OnStart() override;
    void OnFrame() override;

    ToyVolleyBallSeat& SeatOn(int seatSide) const;
    /// Where the player on that side meets the ball.
    Vec3 HitPoint(int seatSide) const;
    void PerformJump();
    void Serve(float height);
    void HitBall();
    void EndJump();
    void MoveBall();
    void PutBallToRest();

    /// Left, then right.
    std::vector<Ref<ToyVolleyBallSeat>> seats;
    Ref<Node> ball;
    /// What jiggles when it is tapped.
    Ref<Node> net;
    float jumpHeight = 1;
    /// From the top of a hop up to where the ball is hit.
    float offset = 1;
    /// Of the ball's arc.
    float ballHeight = 1;
    int jumpCount = 8;

    /// Whose turn it is: 1 is the right player's, who has the ball at first.
    int side = 1;
    int jumpCounter = 0;
    float jumpTimer = 0;
    /// This hop has hit the ball.
    bool isSwitched = false;

    /// The ball has been served.
    bool startVolleyBall = false;
    /// The side that it is flying to.
    int ballSide = 1;
    float ballTimer = 0;
    Vec3 ballStartPos{0};
};

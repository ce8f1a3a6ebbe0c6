#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

/// Sets an obstacle of the flying prototype going as it spawns: the plain kind is turned at random.
class ObstacleInitialization : public Component {
public:
    static void Describe(Type<ObstacleInitialization>& type);

    virtual void Init();

protected:
    void TurnAtRandom();

    /// What is seen of the obstacle.
    Ref<Node> child;
};

/// An obstacle that keeps turning.
class RotatingObstacleInitialization : public ObstacleInitialization {
public:
    static void Describe(Type<RotatingObstacleInitialization>& type);

    void Init() override;

private:
    void OnFrame() override;

    float rotationSpeed = 0;
    bool initialized = false;
};

/// An obstacle that slides up and down, upright.
class SlidingObstacle : public ObstacleInitialization {
public:
    static void Describe(Type<SlidingObstacle>& type);

    void Init() override;

private:
    void OnFrame() override;

    /// Rises and falls around 0.5 over one cycle.
    Curve curve;
    float slidingDistance = 0;
    float slidingSpeed = 0;
    float timer = 0;
    bool initialized = false;
};

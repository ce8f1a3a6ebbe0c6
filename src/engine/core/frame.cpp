/*
 * Keeps the clocks that a frame moves on. Begin adds the frame's time to them and to the physics
 * backlog, which NextPhysicsStep then pays off in fixed steps. It has to be called until it
 * returns false: that brings Delta back to the frame's length and PhysicsFraction below 1.
 */
#include "engine/core/frame.h"

#include <algorithm>

namespace frame {
namespace {

float delta = 0;
float unscaledDelta = 0;
float timeScale = 1;
double gameTime = 0;
double realTime = 0;
double physicsBacklog = 0;
bool inPhysicsStep = false;
int64_t count = 0;
int targetRate = 60;

}  // namespace

float Delta() {
    return inPhysicsStep ? PHYSICS_STEP : delta;
}

float UnscaledDelta() {
    return unscaledDelta;
}

double Time() {
    return gameTime;
}

double RealTime() {
    return realTime;
}

int64_t Count() {
    return count;
}

void SetTimeScale(float scale) {
    timeScale = std::max(scale, 0.0f);
}

float TimeScale() {
    return timeScale;
}

void SetTargetRate(int framesPerSecond) {
    targetRate = std::max(framesPerSecond, 1);
}

int TargetRate() {
    return targetRate;
}

float PhysicsFraction() {
    return static_cast<float>(physicsBacklog / PHYSICS_STEP);
}

void Begin(double realSeconds) {
    ++count;
    realTime += realSeconds;
    // A frame of 0.25 seconds counts as 0.1, which at scale 1 adds five physics steps; real time
    // still moves by 0.25.
    unscaledDelta = std::min(static_cast<float>(realSeconds), MAX_DELTA);
    delta = unscaledDelta * timeScale;
    gameTime += delta;
    physicsBacklog += delta;
}

bool NextPhysicsStep() {
    inPhysicsStep = physicsBacklog >= PHYSICS_STEP;
    if (inPhysicsStep) physicsBacklog -= PHYSICS_STEP;
    return inPhysicsStep;
}

void ForgetRun() {
    delta = 0;
    unscaledDelta = 0;
    timeScale = 1;
    gameTime = 0;
    realTime = 0;
    physicsBacklog = 0;
    inPhysicsStep = false;
    count = 0;
    targetRate = 60;
}

}  // namespace frame

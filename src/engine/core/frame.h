#pragma once

#include <cstdint>

/// Game time, in seconds. It moves only when the game loop runs a frame.
namespace frame {

inline constexpr float MAX_DELTA = 0.1f;
inline constexpr float PHYSICS_STEP = 0.02f;

/// The length of this frame, capped and scaled; `PHYSICS_STEP` inside a physics step.
float Delta();
float UnscaledDelta();
/// The sum of all `Delta`s.
double Time();
/// Time since start-up, neither capped nor scaled.
double RealTime();
int64_t Count();

void SetTimeScale(float scale);
float TimeScale();
/// The rate that the window aims for.
void SetTargetRate(int framesPerSecond);
int TargetRate();

/// How far the frame has come from the last physics step towards the next, from 0 to 1.
float PhysicsFraction();

/// For the game loop: starts a frame.
void Begin(double realSeconds);
/// For the game loop: enters the next physics step that is due; false once there is none.
bool NextPhysicsStep();
/// For the game loop's shutdown: the clocks stand at nought again, as when the program started.
void ForgetRun();

}  // namespace frame

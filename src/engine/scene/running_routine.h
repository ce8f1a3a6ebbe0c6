#pragma once

#include "engine/scene/routine.h"

class Component;

/// The engine's record of a started routine. Game code uses `RoutineHandle`.
class RunningRoutine : public Object {
public:
    enum class Phase { Frame, PhysicsStep, EndOfFrame };

    /// Runs `routine` to its first wait. It lives until `owner` goes or `epoch`, a counter of the owner's, moves on.
    static RoutineHandle Start(Routine routine, Component& owner, const uint32_t& epoch);
    /// Resumes the routines whose wait ends in this phase.
    static void ResumeAll(Phase phase);
    static void FreeEnded();

    RunningRoutine(Routine routine, Component& owner, const uint32_t& epoch);

    bool IsAlive() const;
    void Stop() { ended = true; }
    void Suspend(Routine::Frame frame, Wait& reason);

private:
    bool IsDue(Phase phase) const;
    void Resume();

    Routine routine;
    Ref<Component> owner;
    const uint32_t& epoch;
    uint32_t startEpoch;
    bool ended = false;
    /// The innermost frame, and the wait that lives in it.
    Routine::Frame waiting;
    const Wait* wait = nullptr;
    int64_t suspendedFrame = 0;
};

/*
 * Runs all started routines from one list. When a routine waits, `Suspend` records the innermost
 * coroutine and its `Wait`; `ResumeAll` later asks `IsDue` in each phase and continues that same
 * coroutine. Routines awaited by others share the `RunningRoutine` of the outermost one. Ended
 * routines stay in the list until `FreeEnded`.
 */
#include "engine/scene/routine.h"

#include "engine/core/frame.h"
#include "engine/core/guard.h"
#include "engine/scene/component.h"
#include "engine/scene/running_routine.h"

namespace {

/// Sixty frames must make a second, although their lengths are rounded.
constexpr double TIME_TOLERANCE = 1e-5;

std::vector<std::unique_ptr<RunningRoutine>>& All() {
    // Never deleted, so leaving the program does not run the destructors of routines' locals.
    static auto& all = *new std::vector<std::unique_ptr<RunningRoutine>>;
    return all;
}

}  // namespace

RunningRoutine::RunningRoutine(Routine routine, Component& owner, const uint32_t& epoch)
    : routine(std::move(routine)), owner(owner), epoch(epoch), startEpoch(epoch), waiting(this->routine.frame) {
    // Only the outermost promise is set here; an awaited routine copies the pointer from its
    // caller.
    waiting.promise().running = this;
}

RoutineHandle RunningRoutine::Start(Routine routine, Component& owner, const uint32_t& epoch) {
    RunningRoutine& running = *All().emplace_back(std::make_unique<RunningRoutine>(std::move(routine), owner, epoch));
    // Runs at once, up to the first wait. The routine may start others and so make the list grow,
    // but `running` stays good because the list holds pointers.
    running.Resume();
    return RoutineHandle(running);
}

void RunningRoutine::ResumeAll(Phase phase) {
    // Routines started during this loop have already run to their first wait and are left for a
    // later call.
    const size_t count = All().size();
    for (size_t index = 0; index < count; ++index) {
        RunningRoutine& running = *All()[index];
        try {
            if (running.IsAlive() && running.IsDue(phase)) running.Resume();
        } catch (...) {
            // A condition given to `Until` runs inside `IsDue`; if it throws, its routine is
            // stopped and the loop goes on.
            running.Stop();
            ReportCaughtException();
        }
    }
}

void RunningRoutine::FreeEnded() {
    // Set aside first: the destructors of a routine's locals may start other routines.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& running : All()) {
        if (!running->IsAlive()) ended.push_back(std::move(running));
    }
    // The ended routines are destroyed after this, when the function returns and the list is whole
    // again.
    std::erase(All(), nullptr);
}

bool RunningRoutine::IsAlive() const {
    // A change of `epoch` ends all routines started under its old number, without a walk through
    // the list.
    return !ended && owner && epoch == startEpoch;
}

void RunningRoutine::Suspend(Routine::Frame frame, Wait& reason) {
    waiting = frame;
    // The address stays good because the `Wait` lives in the suspended coroutine's frame until
    // that is resumed.
    wait = &reason;
    suspendedFrame = frame::Count();
}

bool RunningRoutine::IsDue(Phase phase) const {
    if (wait->kind == Wait::Kind::PhysicsStep) return phase == Phase::PhysicsStep;
    if (wait->kind == Wait::Kind::EndOfFrame) return phase == Phase::EndOfFrame;
    // A wait begun in this frame is never due in it, so even `Seconds(0)` lasts until the next
    // one.
    if (phase != Phase::Frame || suspendedFrame == frame::Count()) return false;
    if (wait->kind == Wait::Kind::Condition) return wait->condition();
    return (wait->kind == Wait::Kind::GameTime ? frame::Time() : frame::RealTime()) + TIME_TOLERANCE >= wait->until;
}

void RunningRoutine::Resume() {
    waiting.resume();
    // Asks the outermost routine, since the one just resumed may be an inner one that has handed
    // control back to its caller.
    if (!routine.frame.done()) return;
    ended = true;
    // Rethrows what the routine threw, if anything, now that it already counts as ended.
    Guarded([&] { routine.await_resume(); });
}

void Wait::await_suspend(Routine::Frame waiting) {
    waiting.promise().running->Suspend(waiting, *this);
}

Wait NextFrame() {
    // `until` stays 0, so only the frame check in `IsDue` holds this back.
    return Wait(Wait::Kind::GameTime);
}

Wait Seconds(float seconds) {
    return Wait(Wait::Kind::GameTime, frame::Time() + seconds);
}

Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, frame::RealTime() + seconds);
}

Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

Wait NextPhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

bool RoutineHandle::IsRunning() const {
    return running && running->IsAlive();
}

void RoutineHandle::Stop() const {
    if (running) running->Stop();
}

Wait RoutineHandle::operator co_await() const {
    // The handle is copied into the condition, so it may itself be a temporary. The waiting
    // routine goes on when its condition is next asked, not at the moment the other ends.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

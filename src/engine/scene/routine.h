#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/ref.h"

class RunningRoutine;

/// A coroutine that the engine resumes as frames pass. Nothing runs until it is given to `Component::StartRoutine`
/// or awaited by another routine. Its parameters should be values: references would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) noexcept { return finished.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        frame.promise().running = caller.promise().running;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    }

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine waits for. Make one with the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { GameTime, RealTime, Condition, PhysicsStep, EndOfFrame };

    explicit Wait(Kind kind, double until = 0, std::function<bool()> condition = nullptr)
        : kind(kind), until(until), condition(std::move(condition)) {}

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Frame waiting);
    void await_resume() const {}

private:
    friend class RunningRoutine;

    Kind kind;
    double until;
    std::function<bool()> condition;
};

Wait NextFrame();
/// At least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Asks once a frame; no wait at all when it holds already.
Wait Until(std::function<bool()> condition);
Wait NextPhysicsStep();
/// After the cameras have drawn.
Wait EndOfFrame();

/// A started routine or delayed call. Awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> running) : running(running) {}

    bool IsRunning() const;
    /// Harmless when it has ended, and from inside the routine, which then ends at its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    Ref<RunningRoutine> running;
};

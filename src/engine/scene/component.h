#pragma once

#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/type.h"

/// Behaviour on a node. A component overrides the hooks that it needs, and lists its fields, actions and watched
/// state in `static void Describe(Type<Self>&)`. An exception in a hook is logged, and the game carries on.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    Node& Owner() const { return *owner; }
    /// What `Describe` said; for a class that is not registered, only what every component has.
    const TypeInfo& Info() const;

    /// The component's own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Switched on, on an active node: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }
    /// Ends this component alone at the end of the frame. May be asked twice.
    void Destroy();

    /// Runs the routine to its first wait. It ends early when the component is destroyed or its node deactivated,
    /// and on an inactive node it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines() { ++routineEpoch; }
    /// Calls `action` after that much game time, active or not, unless the component is gone by then.
    RoutineHandle After(float seconds, std::function<void()> action);
    void CancelDelayedCalls() { ++delayedCallEpoch; }

    /// Runs the described action of that name; false when there is none.
    bool RunAction(std::string_view name, const Value& argument = {});

private:
    friend class SceneGraph;
    enum Step : uint8_t { PHYSICS, FRAME, ANIMATE, LATE, STEP_COUNT };

    // The hooks, in the order of a life.

    /// The fields are set and the node is in its place, though perhaps inactive. For engine components.
    virtual void OnLoaded() {}
    /// Inside the call that made the component, or at its node's first activation.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step: fields set just after instantiating are seen here.
    virtual void OnStart() {}

    // A step that is not overridden takes itself off the engine's lists.
    virtual void OnPhysicsStep() { hasStep[PHYSICS] = false; }
    virtual void OnFrame() { hasStep[FRAME] = false; }
    /// After routines and tweens: where rigs and clips advance.
    virtual void OnAnimate() { hasStep[ANIMATE] = false; }
    virtual void OnLateFrame() { hasStep[LATE] = false; }

    virtual void OnParentChanged(bool /*keptWorldPose*/) {}
    /// The game went to the background, or came back.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`.
    virtual void OnDestroy() {}

    Node* owner = nullptr;
    mutable const TypeInfo* info = nullptr;
    int64_t firstStepFrame = 0;
    uint32_t routineEpoch = 0;
    uint32_t delayedCallEpoch = 0;
    bool hasStep[STEP_COUNT] = {true, true, true, true};
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
};

/*
 * Forwards routines, action lists and named queues to one runner component on a node of its own.
 */
#pragma once

#include "foundation/singletons/singleton.h"
#include "shell/services/routine_runner.h"

namespace YUVEX {

/// Runs deferred work for code that is no component, across scenes, until it is disposed of.
class RoutineManager : public Singleton<RoutineManager> {
public:
    using Action = RoutineRunner::Action;
    using Actions = RoutineRunner::Actions;

    static constexpr int MaxRunningRoutinesCount = 5;

    // The runner exists by now, because its member initializer runs before this body.
    RoutineManager() { m_Hoster->Owner().KeepAcrossScenes(); }

    void DoAction(Routine routine) { m_Hoster->StartRoutine(std::move(routine)); }
    void DoAction(Actions actions) { DoAction(RoutineRunner::ActionOneByOne(std::move(actions))); }
    void DoActionWithDelay(Actions actions, float delay) {
        DoAction(RoutineRunner::ActionOneByOneWithDelay(std::move(actions), delay));
    }

    // Actions under one name run in order, one in a frame; queues with different names advance
    // side by side.
    void QueueAction(const std::string& taskName, Action action) {
        m_Hoster->AddActionToQueue(taskName, std::move(action));
    }
    void ImmediateAction(Action action) { m_Hoster->AddActionToImmediate(std::move(action)); }
    void ClearQueue(const std::string& taskName) { m_Hoster->ClearQueue(taskName); }

    // The check covers a runner that is already gone.
    void Dispose() override {
        if (m_Hoster) m_Hoster->Destroy();
    }

private:
    Ref<RoutineRunner> m_Hoster = Node::Create("RoutineRunner").Add<RoutineRunner>();
};

}  // namespace YUVEX

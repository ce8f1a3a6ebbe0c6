#include "foundation/flow/routine_executor.h"

namespace {

Routine UntilDone(std::shared_ptr<SceneLoad> operation) {
    while (operation && !operation->isDone) co_await NextFrame();
}

}  // namespace

RoutineExecutor& RoutineExecutor::Create(std::shared_ptr<SceneLoad> operation, std::function<void()> callback) {
    return Create(UntilDone(std::move(operation)), std::move(callback));
}

RoutineExecutor& RoutineExecutor::Create(Routine routine, std::function<void()> callback) {
    auto& executor = Node::Create("").Add<RoutineExecutor>();
    executor.Do(std::move(routine), std::move(callback));
    return executor;
}

void RoutineExecutor::Do(std::shared_ptr<SceneLoad> operation, std::function<void()> callback) {
    Do(UntilDone(std::move(operation)), std::move(callback));
}

void RoutineExecutor::Do(Routine routine, std::function<void()> callback) {
    DoneCallback = std::move(callback);
    StartRoutine(RunToEnd(std::move(routine)));
}

Routine RoutineExecutor::RunToEnd(Routine routine) {
    co_await routine;
    if (DoneCallback) Guarded(DoneCallback);
    Owner().Destroy();
}

/*
 * Keeps deferred actions in queues by name and takes from them once a frame: the immediate queue
 * is drained first, then each queue gives up one action. The static functions are separate from
 * the queues and build routines that the caller has to start.
 */
#include "shell/services/routine_runner.h"

#include "engine/core/guard.h"
#include "foundation/files/web_loader.h"

namespace YUVEX {

void RoutineRunner::AddActionToQueue(const std::string& taskName, Action action) {
    mQueuedActions[taskName].push_back(std::move(action));
}

void RoutineRunner::ClearQueue(const std::string& taskName) {
    const auto queue = mQueuedActions.find(taskName);
    // The emptied queue stays in the map, so an action may call this while OnFrame is looping over
    // the queues.
    if (!taskName.empty() && queue != mQueuedActions.end()) queue->second.clear();
}

void RoutineRunner::OnFrame() {
    if (const auto immediate = mQueuedActions.find(IMMEDIATE_TASK); immediate != mQueuedActions.end()) {
        while (!immediate->second.empty()) RunFirst(immediate->second);
    }
    for (auto& [name, queue] : mQueuedActions) {
        if (!queue.empty()) RunFirst(queue);
    }
}

void RoutineRunner::RunFirst(std::deque<Action>& queue) {
    // Taken out before it runs, so that the action can add to its own queue or clear it.
    const Action action = std::move(queue.front());
    queue.pop_front();
    if (action) Guarded(action);
}

Routine RoutineRunner::ActionOneByOneWithDelay(Actions actions, float delayTime) {
    // The size is read again in each pass, so actions appended meanwhile run too.
    for (size_t index = 0; index < actions->size(); ++index) {
        // A copy, since it may add to the list.
        const Action action = (*actions)[index];
        action();
        co_await Seconds(delayTime);
    }
}

Routine RoutineRunner::ActionAfterDelay(Action action, float delayTime) {
    co_await Seconds(delayTime);
    action();
}

Routine RoutineRunner::DelayBetweenActions(Action a, float delayTime, Action b) {
    a();
    co_await Seconds(delayTime);
    b();
}

Routine RoutineRunner::InfiniteDoOneAction(std::function<bool()> condition, float interval) {
    do {
        // The wait comes first: the condition is not asked until one interval has passed.
        co_await Seconds(interval);
    } while (condition());
}

Routine RoutineRunner::WWWLoader(std::string path, std::function<void(const HttpResponse&)> onSucceed) {
    const HttpRequest request{std::move(path)};
    HttpResponse response;
    co_await web_loader::Fetch(request, response);
    if (onSucceed) onSucceed(response);
}

}  // namespace YUVEX

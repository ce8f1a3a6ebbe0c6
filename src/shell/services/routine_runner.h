#pragma once

#include <deque>
#include <map>

#include "engine/net/http.h"
#include "engine/scene/component.h"

namespace YUVEX {

/// Hands out one action of each named queue in every frame, and builds the common routines.
class RoutineRunner : public Component {
public:
    using Action = std::function<void()>;
    /// Shared, so that actions can be added while the list is being run.
    using Actions = std::shared_ptr<std::vector<Action>>;

    /// The queue that is emptied in every frame.
    static constexpr const char* IMMEDIATE_TASK = "immediate";

    void AddActionToQueue(const std::string& taskName, Action action);
    void AddActionToImmediate(Action action) { AddActionToQueue(IMMEDIATE_TASK, std::move(action)); }
    void ClearQueue(const std::string& taskName);

    /// A frame follows each action.
    static Routine ActionOneByOne(Actions actions) { return ActionOneByOneWithDelay(std::move(actions), 0); }
    static Routine ActionOneByOneWithDelay(Actions actions, float delayTime);
    static Routine ActionAfterDelay(Action action, float delayTime);
    template <class Function, class T>
    static Routine ActionAfterDelay(Function action, float delayTime, T para) {
        return ActionAfterDelay(std::bind_front(std::move(action), std::move(para)), delayTime);
    }
    static Routine DelayBetweenActions(Action a, float delayTime, Action b);
    /// Waits and asks, until the answer is false.
    static Routine InfiniteDoOneAction(std::function<bool()> condition, float interval);
    static Routine EveryFrameDoOneAction(std::function<bool()> condition) {
        return InfiniteDoOneAction(std::move(condition), 0);
    }
    /// Calls back whether the request succeeded or not.
    static Routine WWWLoader(std::string path, std::function<void(const HttpResponse&)> onSucceed);

private:
    void OnFrame() override;
    static void RunFirst(std::deque<Action>& queue);

    std::map<std::string, std::deque<Action>> mQueuedActions;
};

}  // namespace YUVEX

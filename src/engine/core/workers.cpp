#include "engine/core/workers.h"

#include <future>
#include <mutex>
#include <utility>

#include "engine/core/background_work.h"
#include "engine/core/guard.h"

namespace workers {
namespace {

struct State {
    std::mutex mutex;
    std::stop_source stop;
    /// Destroying one waits for its thread.
    std::vector<std::future<void>> tasks;
};

// Never destroyed: a program that exits without shutting down must not wait for its tasks.
State& TheState() {
    static State& state = *new State;
    return state;
}

bool HasEnded(const std::future<void>& task) {
    return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void Launch(std::function<void(std::stop_token)> task) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    std::erase_if(state.tasks, HasEnded);
    // The task's captures go when it ends, and not later under the lock.
    auto run = [task = std::move(task), stop = state.stop.get_token(),
                waitedFor = std::make_shared<BackgroundWork>()]() mutable {
        Guarded([&] { std::exchange(task, nullptr)(stop); });
        waitedFor.reset();
    };
    state.tasks.push_back(std::async(std::launch::async, std::move(run)));
}

void JoinAll() {
    State& state = TheState();
    std::unique_lock lock(state.mutex);
    state.stop.request_stop();
    while (!state.tasks.empty()) {
        auto running = std::exchange(state.tasks, {});
        lock.unlock();
        running.clear();
        lock.lock();
    }
    state.stop = {};
}

}  // namespace workers

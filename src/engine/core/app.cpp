/*
 * Keeps the quit request and a locked list of tasks that other threads may add to. `RunPosted`
 * takes the whole list and runs it, and `ForgetRun` clears both.
 */
#include "engine/core/app.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/guard.h"

namespace app {
namespace {

std::atomic<bool> quitRequested = false;
std::mutex postedMutex;
std::vector<std::function<void()>> posted;

}  // namespace

std::string_view Version() {
    return APP_VERSION;
}

bool IsDevelopmentBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void Quit() {
    quitRequested = true;
}

bool IsQuitRequested() {
    return quitRequested;
}

void Post(std::function<void()> task) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(task));
}

void RunPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(postedMutex);
        // Tasks run outside the lock, so one that calls `Post` does not deadlock; its task waits
        // for the next call.
        due.swap(posted);
    }
    for (const auto& task : due) Guarded(task);
}

void ForgetRun() {
    quitRequested = false;
    const std::lock_guard lock(postedMutex);
    posted.clear();
}

}  // namespace app

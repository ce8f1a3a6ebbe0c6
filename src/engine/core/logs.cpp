/*
 * Prints entries at once on the writing thread and queues them for listeners, who hear them on the
 * main thread. Write calls Deliver itself when it is on that thread; entries from elsewhere wait
 * in `waiting` until Deliver next runs.
 */
#include "engine/core/logs.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/core/names.h"
#include "engine/core/text.h"

namespace logs {
namespace {

std::atomic<bool> logEnabled = true;
std::mutex waitingMutex;
std::vector<LogEntry> waiting;
bool delivering = false;

bool OnMainThread() {
    // On Linux the main thread's id equals the process id.
    return gettid() == getpid();
}

std::vector<LogEntry> TakeWaiting() {
    const std::lock_guard lock(waitingMutex);
    return std::exchange(waiting, {});
}

}  // namespace

void Write(LogLevel level, std::string text) {
    if (!logEnabled && level != LogLevel::Exception) return;
    std::fputs(fmt::format("[{}] {}\n", text::Lower(NameOf(level)), text).c_str(), stderr);
    {
        const std::lock_guard lock(waitingMutex);
        waiting.push_back({level, std::move(text)});
    }
    if (OnMainThread()) Deliver();
}

void SetEnabled(bool enabled) {
    logEnabled = enabled;
}

bool IsEnabled() {
    return logEnabled;
}

void ForgetRun() {
    logEnabled = true;
}

Event<const LogEntry&>& Written() {
    static Event<const LogEntry&> event;
    return event;
}

void Deliver() {
    // What a listener itself logs waits for the next delivery.
    if (std::exchange(delivering, true)) return;
    // The list is taken under the lock but fired without it, so a listener can log without a
    // deadlock.
    for (const LogEntry& entry : TakeWaiting()) Written().Fire(entry);
    delivering = false;
}

}  // namespace logs

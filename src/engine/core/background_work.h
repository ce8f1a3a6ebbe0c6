#pragma once

#include <atomic>

/// Marks, for as long as it exists, that another thread is doing something that the game waits for. Whoever runs
/// frames on a virtual clock slows down meanwhile, so that the game's patience does not run out in no time.
class BackgroundWork {
public:
    BackgroundWork() { ++count; }
    ~BackgroundWork() { --count; }
    BackgroundWork(const BackgroundWork&) = delete;

    static bool IsUnderWay() { return count > 0; }

private:
    static inline std::atomic<int> count = 0;
};

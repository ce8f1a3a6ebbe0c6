#pragma once

#include <chrono>
#include <thread>

/// The time that a download's time-out and speed limit go by. Game time will not do: downloads run on threads of their
/// own, frames or no frames.
class DownloadClock {
public:
    using Seconds = std::chrono::duration<double>;

    virtual ~DownloadClock() = default;

    virtual Seconds Now() { return std::chrono::steady_clock::now().time_since_epoch(); }
    virtual void Sleep(Seconds length) { std::this_thread::sleep_for(length); }
};

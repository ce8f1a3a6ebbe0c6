/*
 * Keeps one time for each key, that of the last click let through.
 */
#include "shell/native/click_throttle.h"

#include "engine/core/frame.h"

bool ClickThrottle::CanClick(const std::string& key, float seconds) {
    const double now = frame::RealTime();
    const auto [last, isFirst] = lastTimes.try_emplace(key, now);
    // With 0.5 seconds, clicks at 0, 0.3 and 0.6 pass, fail and pass.
    if (!isFirst && now - last->second <= seconds) return false;
    last->second = now;
    return true;
}

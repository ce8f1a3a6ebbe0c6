#pragma once

#include <string_view>

/// Marks in the saved data that the player has done something at least once. Nothing leaves the device.
class AnalyticsWrapper {
public:
    AnalyticsWrapper() = delete;

    /// `key` is one of `keys::event`.
    static void TrackEventOnce(std::string_view key);
};

#pragma once

/// What the game may offer on this channel.
class Common {
public:
    enum class AdsPosition { Top, Bottom };

    /// For test builds: whatever a video would earn is given at once.
    static inline bool CHANNEL_TEST = false;

    static bool IsGetFreeType1() { return true; }
    /// Whether a rewarded video may be offered now.
    static bool IsGetFreeRewardVideoReady();
};

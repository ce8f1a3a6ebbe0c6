#pragma once

#include <vector>

template <class T>
class Type;

/// One level of the dance prototype.
struct DancingLevelData {
    static void Describe(Type<DancingLevelData>& type);
    /// Level 1, with random creatures.
    static DancingLevelData Default();

    /// Compared with the highest level that may be played.
    int level = 1;
    int opponentSkin = 0;
    int playerSkin = 0;
    float levelSpeed = 3;
    /// The length of each turn; the first entry is never played.
    std::vector<int> sequence;
    int reward = 10;
};

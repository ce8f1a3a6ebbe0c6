/*
 * Exposes a level's settings as data fields and builds a fallback level for when none was chosen.
 */
#include "minigames/prototypes/dancing/dancing_level_data.h"

#include "engine/core/rng.h"
#include "engine/scene/component.h"

namespace {

constexpr int SMALL_KINDS = 11;

}  // namespace

void DancingLevelData::Describe(Type<DancingLevelData>& type) {
    type.Field("level", &DancingLevelData::level)
        .Field("opponentSkin", &DancingLevelData::opponentSkin)
        .Field("playerSkin", &DancingLevelData::playerSkin)
        .Field("levelSpeed", &DancingLevelData::levelSpeed)
        .Field("sequence", &DancingLevelData::sequence)
        .Field("reward", &DancingLevelData::reward);
}

DancingLevelData DancingLevelData::Default() {
    return {.level = 1,
            .opponentSkin = rng::Int(0, SMALL_KINDS),
            .playerSkin = rng::Int(0, SMALL_KINDS),
            .levelSpeed = 3,
            .sequence = {2, 3, 4, 5, 6},
            .reward = 10};
}

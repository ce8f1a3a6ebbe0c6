/*
 * Registers a level's fields by name with its Type; the controller in turn lists its whole table
 * of levels as one field.
 */
#include "minigames/basketball/level_data.h"

#include "engine/scene/component.h"

void LevelData::Describe(Type<LevelData>& type) {
    type.Field("level", &LevelData::level)
        .Field("coinValue", &LevelData::coinValue)
        .Field("rewardType", &LevelData::rewardType)
        .Field("basketPosition", &LevelData::basketPosition)
        .Field("basketSize", &LevelData::basketSize)
        .Field("basketMovement", &LevelData::basketMovement);
}

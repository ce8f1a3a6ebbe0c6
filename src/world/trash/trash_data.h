#pragma once

#include "world/save/keys.h"
#include "world/save/saved_list.h"

/// One piece of trash, as it is saved.
struct TrashData {
    static constexpr const char* KEY = keys::TRASH_LIST;
    // The types that have a rule of their own.
    static constexpr int POOP = 0;
    static constexpr int COIN = 3;

    static void Describe(Type<TrashData>& record) {
        record.Field("x", &TrashData::x)
            .Field("z", &TrashData::z)
            .Field("y", &TrashData::y)
            .Field("type", &TrashData::type)
            .Field("coinAmount", &TrashData::coinAmount);
    }

    bool IsPaper() const { return type == 1 || type == 6; }

    float x = 0;
    float z = 0;
    /// Only of a coin; all else lies on the floor.
    float y = 0;
    /// An index into the room's trash templates.
    uint8_t type = 0;
    uint8_t coinAmount = 0;
    /// Not saved.
    Ref<Node> go{};
};

using TrashList = SavedList<TrashData>;

#pragma once

#include "world/save/keys.h"
#include "world/save/saved_list.h"

/// `ItemLevel` brings a decoration.
enum class GiftboxType : uint8_t { Coins, ItemLevel, MatchingMachine, ClothesRack };

/// One unopened gift, as it is saved. Mini-games add theirs at x 0 and z 0, and the room finds them a place.
struct GiftData {
    static constexpr const char* KEY = keys::GIFT_LIST;

    static void Describe(Type<GiftData>& record) {
        record.Field("x", &GiftData::x)
            .Field("z", &GiftData::z)
            .Field("type", &GiftData::type)
            .Field("coinAmount", &GiftData::coinAmount)
            .Field("giftIndex", &GiftData::giftIndex);
    }

    GiftboxType Kind() const { return static_cast<GiftboxType>(type); }

    float x = 0;
    float z = 0;
    /// A `GiftboxType`; any other number opens without a reward.
    uint8_t type = 0;
    uint8_t coinAmount = 0;
    /// The level of the decoration that it brings.
    uint8_t giftIndex = 0;
    /// Not saved.
    Ref<Node> go{};
};

using GiftList = SavedList<GiftData>;

#pragma once

#include <string>

#include "engine/scene/type.h"

/// The kinds of creature. Their names and numbers are in players' saved data.
enum class UnicornTypes {
    SmallBlue,
    SmallChonky,
    SmallFiery,
    SmallMint,
    SmallPeach,
    SmallPear,
    SmallPinky,
    SmallRainbow,
    SmallRosy,
    SmallSnowy,
    SmallStary,
    TallEmo,
    TallFiery,
    TallFluffy,
    TallLocks,
    TallOrange,
    TallPinky,
    TallPonytail,
    TallPurple,
    TallRainbow,
    TallWavy,
    PegasieAmethyst,
    PegasieAngel,
    PegasieButterfly,
    PegasieCurly,
    PegasieDragon,
    PegasiePrincess,
    PegasiePunky,
    PegasieSapphire,
    PegasieSparky,
    PegasieSwirly,
    None
};

inline constexpr int KIND_COUNT = static_cast<int>(UnicornTypes::None);

/// Which of the three bodies a kind has.
enum class UnicornCategory { Small, Tall, Flying, Null };

/// `Baby` is an adult that has not reached its full size; only saved data has that stage.
enum class AnimalLifeTypes { Egg, Newborn, Baby, Adult, Null };

/// Another set of names for the first twenty kind numbers. Hat files are named by it.
enum class AnimalTypes {
    None,
    PinkyHeart,
    StrawberryFluff,
    DragonFluff,
    EmeraldSparkle,
    FireFox,
    FluffyCloudybear,
    FluffyDeer,
    FluffyDragonfly,
    FluffyFrost,
    FluffyLightning,
    GoldenSparkle,
    NatureFluffyelf,
    CandyFluff,
    PrincessFluffycrown,
    RainbowFairyUnikitty,
    CottonCandyfluff,
    SunnyBear,
    UnikittyStarlight,
    Black
};

/// Who a creature is, from its egg onwards.
struct AnimalData {
    static constexpr int SmallAmount = 11;
    static constexpr int TallAmount = 10;
    static constexpr int FlyingAmount = 10;

    static void Describe(Type<AnimalData>& type);

    /// Nobody, until the room says who.
    AnimalData() = default;
    /// With the room's default identity for the kind.
    AnimalData(UnicornTypes type, AnimalLifeTypes lifeType);

    static UnicornCategory GetUnicornTypeFromAnimalType(UnicornTypes type);
    /// The kind's skin: "smallBlue" for an egg or newborn and, with `second`, "smallblue" for an adult.
    static std::string GetUnicornTypesToString(UnicornTypes type, bool second);

    /// "SmallBlue": what the kind's saved keys are made from.
    std::string KindName() const { return NameOf(type); }
    UnicornCategory Category() const { return GetUnicornTypeFromAnimalType(type); }

    int id = 0;
    AnimalLifeTypes lifeType = AnimalLifeTypes::Null;
    UnicornTypes type = UnicornTypes::None;
};

/// The `AnimalTypes` name of the kind's number, or its digits where there is none.
std::string AnimalTypesText(UnicornTypes kind);

#include "creatures/animal_data.h"

#include "creatures/baby/unicorn_baby_behaviour.h"
#include "engine/rig/rig_data.h"
#include "support/engine_test.h"

using enum UnicornTypes;

// An egg's skin and an adult's can differ in case alone: SmallBlue is smallBlue as an egg and
// smallblue as an adult. None has names too, but its category is Null.
TEST(Kinds, HaveTheirBodySkinNamesAndHatName) {
    const struct {
        UnicornTypes kind;
        UnicornCategory category;
        const char *eggSkin, *adultSkin, *hatName;
    } cases[] = {
        {SmallBlue, UnicornCategory::Small, "smallBlue", "smallblue", "None"},
        {SmallStary, UnicornCategory::Small, "smallStary", "smallstary", "FluffyLightning"},
        {TallEmo, UnicornCategory::Tall, "tallEmo", "tallEmo", "GoldenSparkle"},
        {TallRainbow, UnicornCategory::Tall, "tallRainbow", "tallRainbow", "Black"},
        {TallWavy, UnicornCategory::Tall, "tallWavy", "tallWavy", "20"},
        {PegasieAmethyst, UnicornCategory::Flying, "pegasieAmethyst", "pegasieAmethyst", "21"},
        {PegasieSwirly, UnicornCategory::Flying, "pegasieSwirly", "pegasieSwirly", "30"},
        {None, UnicornCategory::Null, "none", "none", "31"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(NameOf(expected.kind));
        EXPECT_EQ(AnimalData::GetUnicornTypeFromAnimalType(expected.kind), expected.category);
        EXPECT_EQ(AnimalData::GetUnicornTypesToString(expected.kind, false), expected.eggSkin);
        EXPECT_EQ(AnimalData::GetUnicornTypesToString(expected.kind, true), expected.adultSkin);
        EXPECT_EQ(AnimalTypesText(expected.kind), expected.hatName);
    }
}

using KindsInThePackage = EngineTest;

TEST_F(KindsInThePackage, EachHasAnEggAnAdultAndAHead) {
    UsePackage("package");
    const auto hasSkin = [](const char* rig, const std::string& skin) {
        // FindSkin gives a negative index for a skin that the rig lacks.
        return assets::Load<RigData>(rig)->Model().FindSkin(skin) >= 0;
    };
    // Indexed by the category's number, so the order must follow UnicornCategory, and a kind below
    // KIND_COUNT must belong to one of these three.
    const char* adults[] = {"creatures/small", "creatures/tall", "creatures/flying"};
    for (int number = 0; number < KIND_COUNT; ++number) {
        const auto kind = static_cast<UnicornTypes>(number);
        SCOPED_TRACE(NameOf(kind));
        const char* adult = adults[static_cast<int>(AnimalData::GetUnicornTypeFromAnimalType(kind))];
        EXPECT_TRUE(hasSkin(adult, AnimalData::GetUnicornTypesToString(kind, true)));
        EXPECT_TRUE(hasSkin("creatures/baby", AnimalData::GetUnicornTypesToString(kind, false)));
        // Heads go by NameOf, not by the egg's or the adult's skin name.
        EXPECT_TRUE(hasSkin("creatures/head", NameOf(kind)));
    }
}

TEST_F(KindsInThePackage, AnEggWithoutItsOwnSkinBorrowsOneOfItsCategory) {
    UsePackage("package");
    const RigData& baby = *assets::Load<RigData>("creatures/baby");
    for (const auto category : {UnicornCategory::Small, UnicornCategory::Tall, UnicornCategory::Flying}) {
        const std::optional<std::string> standIn = UnicornBabyBehaviour::StandInSkin(category);
        // Stops the test here, since the next line dereferences the optional.
        ASSERT_TRUE(standIn);
        EXPECT_GE(baby.Model().FindSkin(*standIn), 0) << *standIn;
    }
    // Null has no skin to borrow, so the result is empty.
    EXPECT_FALSE(UnicornBabyBehaviour::StandInSkin(UnicornCategory::Null));
}

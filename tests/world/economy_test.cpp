/*
 * Checks the economy table as data, without running the game: which kinds a player can reach by
 * buying and merging, what unlocks the games, and how long eggs take. The tests share KindsAfter,
 * which works out what is within reach after a number of purchases.
 */
#include <map>
#include <set>

#include "creatures/animal_data.h"
#include "engine/assets/assets.h"
#include "engine/assets/plain_assets.h"
#include "support/engine_test.h"

class Economy : public EngineTest {
protected:
    Economy() {
        UsePackage("package");
        table = assets::Load<DataAsset>("tables/economy")->data;
    }

    /// All that a player can have who has bought that many of the shop's eggs, in order.
    std::set<std::string> KindsAfter(size_t purchases) const {
        std::set<std::string> kinds{"SmallBlue"};
        for (const Value& egg : std::span(table["shop"].AsList()).first(purchases)) kinds.insert(egg["kind"].AsText());
        // Goes through the recipes until a whole pass adds nothing, since a result may be a parent
        // in a recipe listed earlier. The starting kind makes the set non-empty, so at least one
        // pass is made.
        for (size_t before = 0; before != kinds.size();) {
            before = kinds.size();
            for (const Value& recipe : table["recipes"].AsList()) {
                if (kinds.contains(recipe["type1"].AsText()) && kinds.contains(recipe["type2"].AsText())) {
                    kinds.insert(recipe["resultType"].AsText());
                }
            }
        }
        return kinds;
    }

    Value table;
};

TEST_F(Economy, EveryKindCanBeHadByExactlyOneRoad) {
    std::set<std::string> all;
    for (int kind = 0; kind < KIND_COUNT; ++kind) all.insert(NameOf(static_cast<UnicornTypes>(kind)));
    const size_t sold = table["shop"].AsList().size();
    EXPECT_EQ(KindsAfter(sold), all);
    // The starting kind, each egg sold and each recipe can add one kind at most. As all kinds are
    // reached, equal counts mean that none is given twice.
    EXPECT_EQ(1 + sold + table["recipes"].AsList().size(), all.size());
}

TEST_F(Economy, NoRecipeNeedsTwinsOrHidesBehindAnother) {
    std::set<std::set<std::string>> pairs;
    for (const Value& recipe : table["recipes"].AsList()) {
        // A set forgets the order of the parents, so A with B and B with A count as the same pair,
        // and a kind paired with itself leaves a size of 1.
        const std::set<std::string> parents{recipe["type1"].AsText(), recipe["type2"].AsText()};
        EXPECT_EQ(parents.size(), 2u) << recipe.ToJson();
        EXPECT_TRUE(pairs.insert(parents).second) << recipe.ToJson();
    }
}

TEST_F(Economy, TheFirstThreePurchasesOpenEveryGame) {
    EXPECT_THAT(KindsAfter(0), testing::Contains(table["gameLocks"]["Jumper"].AsText()));
    for (const auto& [game, kind] : table["gameLocks"].AsMap()) {
        EXPECT_THAT(KindsAfter(3), testing::Contains(kind.AsText())) << game;
    }
}

TEST_F(Economy, EveryEggHasAWaitThatAChildCanBear) {
    const Value::List& doubled = table["timersEggHatch"].AsList();
    // One entry per kind; stopping here also keeps front() off an empty list.
    ASSERT_EQ(doubled.size(), size_t{KIND_COUNT});
    // The table holds twice the wait in seconds, and the halving drops a remainder: both 20 and 21
    // pass as 10.
    EXPECT_LE(doubled.front().AsInt() / 2, 10);
    for (const Value& seconds : doubled) EXPECT_LE(seconds.AsInt() / 2, 5 * 60);
}

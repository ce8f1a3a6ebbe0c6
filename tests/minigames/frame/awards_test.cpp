/*
 * Awards a gift on top of five saved toy counters and checks that the counter moves on by one,
 * while the record added to the gift list keeps the index held before, limited to 0 to 255.
 */
#include "minigames/frame/awards.h"

#include "support/engine_test.h"
#include "world/gifts/gift_data.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"

class Awards : public EngineTest {
protected:
    Awards() { GiftList{}.Save(); }
};

TEST_F(Awards, EachGiftMovesTheToyCounterOnWhateverItHeld) {
    struct Case {
        int saved;
        int next;
        int recorded;
    };
    // A counter of 300 goes on to 301 yet is recorded as 255, and -4 is taken as 0, so it is
    // recorded as 0 and moves to 1.
    for (const Case& held : {Case{0, 1, 0}, {7, 8, 7}, {255, 256, 255}, {300, 301, 255}, {-4, 1, 0}}) {
        SavedData::SetInt(keys::TOY_GIFT_INDEX, held.saved);
        ASSERT_TRUE(awards::AddGift());
        EXPECT_EQ(SavedData::GetInt(keys::TOY_GIFT_INDEX), held.next) << held.saved;
        EXPECT_EQ(GiftList::Load().list.back().giftIndex, held.recorded) << held.saved;
    }
    EXPECT_EQ(SavedData::GetInt(keys::MINIGAME_LEVEL), 5);
}

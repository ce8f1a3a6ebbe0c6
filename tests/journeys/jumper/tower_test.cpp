/*
 * Checks how the tower is made and how its platforms behave. Some tests make rows directly through
 * GenerateRow and inspect them in the ring, without a jump; others climb until a certain kind of
 * platform comes along and watch what it does. The saved counters of gifts won and kinds known
 * decide what each tower holds, so nearly every test sets them first.
 */
#include "engine/physics/2d/rigid_body_2d.h"
#include "journeys/jumper/jumper_journey.h"
#include "minigames/jumper/jumper_platform.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"

namespace {

using Tower = JumperJourney;
constexpr int COLUMNS = 7;

// Platforms of one row from left to right, with the gaps left out; an empty result means a row
// without platforms.
std::vector<const JumperPlatformV2*> Row(int row) {
    std::vector<const JumperPlatformV2*> platforms;
    for (int column = 0; column < COLUMNS; ++column) {
        if (const JumperPlatformV2* platform = JumperControllerV2::instance->PlatformAt(row, column)) {
            platforms.push_back(platform);
        }
    }
    return platforms;
}

std::vector<int> Columns(int row) {
    std::vector<int> columns;
    for (int column = 0; column < COLUMNS; ++column) {
        if (JumperControllerV2::instance->PlatformAt(row, column)) columns.push_back(column);
    }
    return columns;
}

/// Makes rows ahead, as jumps would, and hands each to `look` with its number. The world must not have moved yet.
void MakeRows(int count, const std::function<void(int row)>& look) {
    JumperControllerV2& game = *JumperControllerV2::instance;
    for (int made = 0; made < count; ++made) {
        game.GenerateRow();
        // gridTotalIndex is the number that the next row will get, so the row just made is one
        // below it. The look comes straight after, because the ring keeps ten rows and later ones
        // overwrite it.
        look(game.gridTotalIndex - 1);
    }
}

}  // namespace

TEST_F(Tower, TheFirstRowsStayInsideTheMiddleColumnsAndThePathAlwaysGoesOn) {
    Open(SavedGame().Set(keys::MINIGAME_LEVEL, 17).Set(keys::JUMPER_PLATFORMS, 3));
    EXPECT_EQ(Game().GiftRow(), 0) << "after 17 gifts the tower goes on for ever";
    // The creature starts in column 3, and a jump goes one column to the side, so 2 and 4 are the
    // places it can reach.
    for (const int column : Columns(1)) {
        EXPECT_TRUE(column == 2 || column == 4);
    }

    int wideRows = 0;
    // Seventy rows reach past row 50, from where on the outer columns 0 and 6 may be used.
    MakeRows(70, [&](int row) {
        const std::vector<int> columns = Columns(row);
        if (row < 50) {
            EXPECT_TRUE(std::ranges::none_of(columns, [](int x) { return x == 0 || x == 6; })) << row;
        } else if (std::ranges::any_of(columns, [](int x) { return x == 0 || x == 6; })) {
            ++wideRows;
        }
        const std::vector<const JumperPlatformV2*> platforms = Row(row);
        // With exactly one path platform in a row, TowardsPath has just one answer.
        EXPECT_EQ(std::ranges::count_if(platforms, [](auto* p) { return p->isCorrectPath; }), 1) << row;
        for (const JumperPlatformV2* platform : platforms) {
            EXPECT_FALSE(platform->isCorrectPath && platform->isFake) << row;
            // A coin never waits on a platform that gives way.
            EXPECT_FALSE(platform->isFake && platform->coin) << row;
        }
    });
    // Without this, a tower that stayed narrow for ever would pass the checks above.
    EXPECT_GT(wideRows, 0);
}

TEST_F(Tower, TheGiftRowHoldsOnlyThePlainGiftPlatformAndNothingLiesBeyond) {
    Open(SavedGame().Set(keys::MINIGAME_LEVEL, 1).Set(keys::JUMPER_PLATFORMS, 3));
    const int giftRow = Game().GiftRow();
    ASSERT_GT(giftRow, 6);
    // Open has already made the rows up to 6, so this goes on to two rows past the gift. With the
    // gift at row 8 it makes four rows, 7 to 10. The assertion above keeps the gift row among the
    // new ones.
    MakeRows(giftRow + 2 - 6, [](int) {});

    const std::vector<const JumperPlatformV2*> platforms = Row(giftRow);
    ASSERT_EQ(platforms.size(), 1U);
    const JumperPlatformV2& gift = *platforms[0];
    EXPECT_TRUE(gift.isCorrectPath && gift.gift && !gift.coin);
    EXPECT_FALSE(gift.isFake || gift.isCollapsing);
    EXPECT_TRUE(Row(giftRow + 1).empty());
    EXPECT_TRUE(Row(giftRow + 2).empty());
}

TEST_F(Tower, ANewKindIsIntroducedForTheNextGameOnly) {
    Open(SavedGame().Set(keys::MINIGAME_LEVEL, 17));
    // Makes the rows up to 26, by which a new kind has been noted in the save. The ten rows after
    // it must still be plain, as the running game keeps to the kinds it started with.
    MakeRows(26 - 6, [](int) {});
    EXPECT_EQ(SavedData::GetInt(keys::JUMPER_PLATFORMS), 1);
    MakeRows(10, [](int row) {
        for (const JumperPlatformV2* platform : Row(row)) {
            EXPECT_FALSE(platform->isCollapsing || platform->isFake);
        }
    });
}

TEST_F(Tower, RowsAreFoundInTheRingWhateverTheSignOfTheirNumber) {
    Open();
    for (const int row : {1, 3, 6}) {
        // Rows that lie ten apart share a slot: 3, -7 and -17 all lead to the same one.
        EXPECT_EQ(Game().Slot(row - 10), Game().Slot(row));
        EXPECT_EQ(Game().Slot(row - 20), Game().Slot(row));
        EXPECT_EQ(Columns(row - 10), Columns(row));
    }
    // The remainder in C++ keeps the sign, so -1 % 10 is -1; the slot has to be brought back into
    // 0 to 9.
    EXPECT_EQ(Game().Slot(-1), 9);
}

// Counters as read from a save, in range or not, with the gift row they must lead to; 0 stands for
// no gift.
struct SavedCounters {
    int giftsWon;
    int kindsKnown;
    int giftRow;
};

class DamagedCounters : public JumperJourney, public testing::WithParamInterface<SavedCounters> {};

TEST_P(DamagedCounters, StillMakeATowerThatCanBeClimbed) {
    const SavedCounters saved = GetParam();
    Open(SavedGame().Set(keys::MINIGAME_LEVEL, saved.giftsWon).Set(keys::JUMPER_PLATFORMS, saved.kindsKnown));
    EXPECT_EQ(Game().GiftRow(), saved.giftRow);
    Climb(3);
}

// Counts below zero give the short first tower, with its gift at row 5. Sixteen gifts won still
// lead to a gift, at row 82, even with 99 kinds known, while 17 and 999 give a tower without one.
INSTANTIATE_TEST_SUITE_P(Jumper, DamagedCounters,
                         testing::Values(SavedCounters{-5, -2, 5}, SavedCounters{16, 99, 82}, SavedCounters{17, 3, 0},
                                         SavedCounters{999, 4, 0}));

TEST_F(Tower, IceBreaksPieceByPieceWhileStoodOnAndThenDropsTheCreature) {
    Open(SavedGame().Set(keys::MINIGAME_LEVEL, 17).Set(keys::JUMPER_PLATFORMS, 2));
    // Ice has four pieces and holds for 1.4 s: one piece goes every 0.35 s.
    ClimbUntil([](const JumperPlatformV2& platform) { return platform.isCollapsing && platform.collapseTime < 2; });
    const JumperPlatformV2& platform = *Game().PlatformAt(Game().animalY, Game().animalX);
    EXPECT_TRUE(platform.hasAnimal);
    // A piece hangs in place while its body is kinematic, and counts as fallen once physics moves
    // it.
    const auto fallen = [&] {
        const auto pieces = platform.Owner().GetAllInChildren<RigidBody2D>();
        return std::ranges::count_if(pieces, [](const RigidBody2D* piece) { return !piece->IsKinematic(); });
    };
    // The looks come 0.05 s before each piece is due: at 0.30 s none has gone, at 0.65 s one, at
    // 1.00 s two, and after the loop, at 1.35 s, three. The fourth goes at 1.40 s and takes the
    // creature with it.
    for (int piece = 0; piece < 3; ++piece) {
        player.Wait(piece == 0 ? 0.3 : 0.35);
        EXPECT_EQ(fallen(), piece);
    }
    player.Wait(0.35);
    EXPECT_EQ(fallen(), 3);
    EXPECT_EQ(Game().jumperState, JumperState::GAMEPLAY);
    player.Until(
        "the fall", [] { return Game().jumperState == JumperState::FAILED; }, 0.2);
    EXPECT_EQ(fallen(), 4);
    EXPECT_TRUE(platform.broken);
    UntilContinuePopup();
}

TEST_F(Tower, ABubblePopsUnderTheCreature) {
    Open(SavedGame().Set(keys::MINIGAME_LEVEL, 17).Set(keys::JUMPER_PLATFORMS, 3));
    for (int tries = 0; tries < 80; ++tries) {
        const JumperControllerV2& game = Game();
        for (const int direction : {-1, 1}) {
            const JumperPlatformV2* next = game.PlatformAt(game.animalY + 1, game.animalX + direction);
            if (next && next->isFake) {
                Jump(direction);
                player.Until(
                    "the fall", [] { return Game().jumperState == JumperState::FAILED; }, 2);
                // The failed jump has moved animalY and animalX on to the bubble's place, which
                // must now be empty.
                EXPECT_FALSE(game.PlatformAt(game.animalY, game.animalX));
                EXPECT_EQ(player.Count("Pop"), 1) << "it pops";
                return;
            }
        }
        Climb();
    }
    FAIL() << "no bubble came along";
}

TEST_F(Tower, APressEarlyInAJumpIsDroppedAndALateOneIsKeptForTheLanding) {
    Open();
    Jump(TowardsPath());
    player.Tap(TowardsPath() < 0 ? "JumpLeft" : "JumpRight");  // three frames in: early
    UntilStanding();
    player.Wait(0.3);
    // Had the early press been kept, the wait would have seen a second jump and a higher row.
    EXPECT_EQ(Game().animalY, 1);

    // Read before the jump, because TowardsPath looks from where the creature is now.
    const int next = TowardsPath();
    Jump(next);
    player.Wait(0.3);
    EXPECT_TRUE(Game().IsJumping());
    const int afterThat = -next;  // the path zigzags
    Jump(afterThat);
    UntilStanding();
    player.Wait(0.1);
    // Row 1, the jump and the kept press make 3; a dropped press would have left it at 2.
    EXPECT_EQ(Game().animalY, 3) << "the late press was kept";
}

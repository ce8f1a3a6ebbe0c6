/*
 * Prepares saved games on disk, enters the room and compares the scene with what was saved: after
 * a kill or a quit, after time away, and with damaged files or values. A save has to be written
 * before the room is entered, which is why Enter does both in that order. EarlierRun plays a
 * complete session first, so the checks after it see what that session left on disk. The tables at
 * the end of each parameterized test supply the rows that its body reads through GetParam.
 */
#include "engine/core/wallclock.h"
#include "engine/scene/scenes.h"
#include "journeys/room/room_journey.h"
#include "world/decor/painting.h"
#include "world/world.h"

namespace {

/// Names a case of a table by its `name`.
constexpr auto BY_NAME = [](const auto& row) { return std::string(row.param.name); };

// The parameter is true for an earlier run that is killed and false for one that quits.
class Restart : public RoomJourney, public testing::WithParamInterface<bool> {};

// `lying` pieces are on the floor before the absence, and `expected` is the total afterwards, not
// the number added. Negative `minutes` put the saved time in the future.
struct Absence {
    const char* name;
    int adults;
    int lying;
    double minutes;
    int expected;
};
class OfflineTrash : public RoomJourney, public testing::WithParamInterface<Absence> {};

struct Damage {
    const char* name;
    std::string text;
};
// Here `text` replaces the whole saved file, while DamagedValues stores it as the value of single
// keys.
class DamagedFile : public RoomJourney, public testing::WithParamInterface<Damage> {};
class DamagedValues : public RoomJourney, public testing::WithParamInterface<Damage> {};

}  // namespace

// Both endings must give the same result, so nothing done in the room may rely on an orderly quit
// to be saved. Indexes after # count from 0: of the litter at x -4, -2.8 and -1.6 the middle piece
// is tapped, which makes the last one trash[1] afterwards.
TEST_P(Restart, EverythingIsFoundAgain) {
    SavedGame()
        .Adult(UnicornTypes::TallOrange, -12)
        .Set(keys::GAMES_UNLOCKED, 1)
        .Set(keys::COINS, 20)
        .Trash(Litter(3))
        .Gifts({Gift(GiftboxType::ItemLevel, 0, 0, 0, 1), Gift(GiftboxType::ItemLevel, 0, 0, 0, 0)})
        .WriteFor(player);
    EarlierRun(
        [&] {
            EnterRoom(player);
            player.Tap("@TrashBehaviour#1");
            player.Tap("@Giftbox#1");
            player.Tap("!World.Shop");
            player.Wait(1);
            player.Tap("!ShopController.Buy:SmallPinky");
            player.Wait(2.5);
        },
        GetParam() ? Ending::Killed : Ending::Quit);

    EnterRoom(player);
    // 20 saved coins, 1 for the wrapper and 15 spent on the egg leave 6.
    EXPECT_EQ(player.Field("@CoinsBar", "value"), Value(20 + 1 - 15));
    const auto trash = player.Find("@TrashBehaviour");
    ASSERT_EQ(trash.size(), 2u);
    EXPECT_FLOAT_EQ(trash[1].World().x, Litter(3)[2].x);
    EXPECT_EQ(player.Count("@BedBehaviour"), 1);
    EXPECT_EQ(player.Count("@Giftbox"), 1);
    EXPECT_EQ(player.Count("!World.GamesOpen"), 1);
    EXPECT_EQ(World::GetAnimalLifeType(UnicornTypes::TallOrange), AnimalLifeTypes::Adult);
    EXPECT_LT(player.Until("@BaseAnimalBehaviour").World().x, -4);
    EXPECT_EQ(World::GetAnimalLifeType(UnicornTypes::SmallPinky), AnimalLifeTypes::Egg);
    EXPECT_NEAR(player.Until("@BaseBabyBehaviour").World().x, World::instance->GetEggXPos(0), 0.01);
    EXPECT_EQ(World::GetAnimalLifeType(UnicornTypes::SmallBlue), AnimalLifeTypes::Null) << "no second first egg";

    // Without the scene there is no World instance, yet the life stages must still be answered as
    // before.
    scenes::Unload("Game");
    player.RunFrames(2);
    ASSERT_FALSE(World::instance);
    EXPECT_EQ(World::GetAnimalLifeType(UnicornTypes::TallOrange), AnimalLifeTypes::Adult);
    EXPECT_EQ(World::GetAnimalLifeType(UnicornTypes::SmallBlue), AnimalLifeTypes::Null);
}

INSTANTIATE_TEST_SUITE_P(Room, Restart, testing::Bool(), [](const auto& row) { return row.param ? "Killed" : "Quit"; });

TEST_P(OfflineTrash, FollowsTheClock) {
    const Absence& absence = GetParam();
    SavedGame saved;
    // Each adult needs a kind of its own, so the loop index serves as the kind; they stand 2 units
    // apart from x 0.
    for (int kind = 0; kind < absence.adults; ++kind) saved.Adult(static_cast<UnicornTypes>(kind), 2.0f * kind);
    // The saved time is counted back from the player's own clock in seconds: 20 minutes become now
    // - 1200, and -600 minutes become now + 36000.
    Enter(saved.Trash(Litter(absence.lying))
              .Set(keys::LAST_TIME, wallclock::ToText(player.setup.now - absence.minutes * 60)));

    EXPECT_EQ(player.Count("@TrashBehaviour"), absence.expected);
    // The saved list must agree with the scene, so new pieces are stored as soon as they lie
    // there.
    EXPECT_EQ(std::ssize(TrashList::Load().list), absence.expected);
    for (const TrashData& piece : TrashList::Load().list) {
        EXPECT_NE(piece.type, TrashData::COIN);
        EXPECT_TRUE(piece.x >= -17 && piece.x <= 13 && piece.z <= -0.9f);
    }
}

// One adult leaves 4 pieces in 20 minutes, but 600 minutes stop at the cap of 5. The cap limits
// what is added and removes nothing: 6 pieces lying with one adult stay 6. A clock set back
// neither adds nor removes.
INSTANTIATE_TEST_SUITE_P(Room, OfflineTrash,
                         testing::Values(Absence{"NoAdult", 0, 0, 600, 0}, Absence{"TooShort", 1, 0, 4, 0},
                                         Absence{"TwentyMinutes", 1, 0, 20, 4}, Absence{"OneAdultsCap", 1, 0, 600, 5},
                                         Absence{"TwoAdultsCap", 2, 6, 120, 8},
                                         Absence{"ThreeAdultsCap", 3, 7, 1440, 10},
                                         Absence{"FiveAdultsCap", 5, 0, 1440, 13}, Absence{"MoreThanDue", 1, 6, 20, 6},
                                         Absence{"ClockSetBack", 2, 1, -600, 1}),
                         BY_NAME);

// The 10 minutes on the title menu give 2 pieces, the rate of the TwentyMinutes row. If the 30 in
// the room counted as well, one adult's cap of 5 would be reached.
TEST_F(RoomJourney, TimeOnTheTitleMenuCountsAsAwayButTimeInTheRoomDoesNot) {
    Enter(SavedGame().Adult(UnicornTypes::SmallBlue, 0));
    player.Skip(30);
    player.Wait(1.1);
    BackToTitle();
    player.Skip(10);
    EnterRoom(player);
    EXPECT_EQ(player.Count("@TrashBehaviour"), 2);
}

TEST_F(RoomJourney, ANewTrophyIsPresentedOnceAndTheShelfHoldsNoMoreThanItCan) {
    Enter(SavedGame().Adult(UnicornTypes::SmallBlue, 0).Set(keys::TROPHY_LEVEL, 2).Set(keys::SCROLL_TO_TROPHY, 1));
    EXPECT_TRUE(player.Until("Trophy2").IsOnScreen());
    EXPECT_EQ(player.Count("Trophy3"), 0);
    EXPECT_EQ(CountSounds(player.TakeSounds(), "gifts/open"), 1);
    BackToTitle();
    EnterRoom(player);
    // A camera at 0 shows that the second visit no longer scrolls to the trophy.
    EXPECT_EQ(CameraX(), 0);

    BackToTitle();
    // Level 99 is beyond the shelf, which must settle for Trophy5. The values are set on the title
    // menu, before the room reads them on entry.
    SavedData::SetInt(keys::TROPHY_LEVEL, 99);
    SavedData::SetInt(keys::SCROLL_TO_TROPHY, 1);
    EnterRoom(player);
    EXPECT_TRUE(player.Until("Trophy5").IsOnScreen());
}

TEST_F(RoomJourney, ANewPictureHangsOnTheWallInItsOwnColoursAndADamagedOneDoesNot) {
    constexpr Pixel RED{255, 0, 0, 255};
    Enter(SavedGame().Adult(UnicornTypes::SmallBlue, 0));
    EXPECT_EQ(player.Count("@Painting"), 0);

    // Slot 0 gets a file that is no image and slot 4 a real one, so a count of one proves that the
    // bad file is skipped without hiding the good one.
    files::Write(Painting::FileOf(0), "no picture");
    files::Write(Painting::FileOf(4), Image(80, 60, RED).EncodePng());
    World::newPainting = 4;
    LoadScene(Scenes::Game);
    player.Wait(4);
    ASSERT_EQ(player.Count("@Painting"), 1);
    const Spot painting = player.Until("Painting4");
    ASSERT_TRUE(painting.IsOnScreen());
    const Image screen = player.Screenshot();
    const Vec2i middle(painting.Screen());
    // Pixels are stored row by row. The exact comparison fails if light or tint alters the
    // picture's colour at all.
    EXPECT_EQ(screen.pixels[middle.y * screen.width + middle.x], RED);
    EXPECT_EQ(World::newPainting, -1);
}

// The first run has just the damaged file and must start over with a first egg. Then a good save
// is moved to the backup's name and the damage written in its place, so the adult and the 77 coins
// can come from the backup alone.
TEST_P(DamagedFile, FallsBackToTheBackupAndWithoutOneToAFirstEgg) {
    const Path main = DataFolder() / SavedData::SAVED_DATA_FILE;
    files::Write(main, GetParam().text);
    EarlierRun([&] {
        EnterRoom(player);
        EXPECT_EQ(player.Count("@BaseBabyBehaviour"), 1);
    });

    SavedGame().Adult(UnicornTypes::TallEmo, 0).Set(keys::COINS, 77).WriteFor(player);
    rename(main, DataFolder() / SavedData::SAVED_DATA_FILE_BACKUP);
    files::Write(main, GetParam().text);
    EnterRoom(player);
    EXPECT_EQ(player.Count("@BaseAnimalBehaviour"), 1);
    EXPECT_EQ(Coins(), 77);
}

// Garbage passes its length of 8 because it contains a zero byte, at which a plain C string would
// end after two bytes.
INSTANTIATE_TEST_SUITE_P(Room, DamagedFile,
                         testing::Values(Damage{"Empty", ""}, Damage{"Truncated", R"({"pairs":[{"k":"Coins","v":"1)"},
                                         Damage{"Garbage", std::string("\xff\xfe\0\x01junk", 8)},
                                         Damage{"WronglyTyped", R"({"pairs":[7,{"k":[]}]})"}),
                         BY_NAME);

// Each key of a room in full swing holds the same nonsense in turn, but for those that say who lives there.
TEST_P(DamagedValues, NeverStopTheRoom) {
    SavedGame saved;
    saved.Decorations(2).Adult(UnicornTypes::SmallMint, 0).Set(keys::MATCHING_MACHINE, 1);
    saved.Set(keys::LifeStage("TallEmo"), 0).Set(keys::LifeStage("TallWavy"), 1);
    for (const char* key : {keys::TRASH_LIST, keys::GIFT_LIST, keys::LAST_TIME, keys::APP_EXIT_TIME, keys::COINS,
                            keys::NEXT_ANIMAL_ID, keys::TOY_GIFT_INDEX, keys::TROPHY_LEVEL, keys::COIN_GIFT_ACTIVE}) {
        saved.Set(key, GetParam().text);
    }
    // Positions and ids are spoilt for creatures and for a machine alike, while SmallMint, TallEmo
    // and TallWavy keep valid life stages and so must still appear.
    for (const char* thing : {"SmallMint", "TallEmo", "TallWavy", keys::MATCHING_MACHINE}) {
        for (const auto& key : {keys::PositionX(thing), keys::PositionZ(thing), keys::AnimalId(thing)}) {
            saved.Set(key, GetParam().text);
        }
    }
    Enter(saved.Set(keys::LifeStage("SmallPear"), GetParam().text));
    player.Wait(5);

    EXPECT_TRUE(World::instance->IsSkinActive(UnicornTypes::SmallMint));
    // The two babies are TallEmo and TallWavy; the nonsense stage of SmallPear must not add a
    // third.
    EXPECT_EQ(player.Count("@BaseBabyBehaviour"), 2);
    // A position that is not a number fails this too, since every comparison with NaN is false.
    for (const auto& spawned : World::instance->gameParent->Children()) {
        EXPECT_LT(glm::length(spawned->Position()), 60) << spawned->name;
    }
    // Adding a creature and leaving the room must also work on top of the damaged values.
    World::instance->SpawnBaby({UnicornTypes::PegasieAngel});
    player.Wait(1);
    BackToTitle();
}

INSTANTIATE_TEST_SUITE_P(
    Room, DamagedValues,
    testing::Values(Damage{"Words", "many"}, Damage{"Negative", "-2147483648"}, Damage{"Largest", "2147483647"},
                    Damage{"Huge", "1e300"}, Damage{"CutRecord", R"({"list":[{"x":1,)"},
                    Damage{"WrongRecord", R"({"list":[{"x":"left","type":300}]})"},
                    Damage{"WildRecord", R"({"list":[{"x":1e300,"z":-1e300,"y":1e300,"type":3},{"type":200}]})"}),
    BY_NAME);

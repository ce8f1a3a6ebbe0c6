/*
 * Gives the text of each key, as a constant where there is one value and as a small function where
 * there is one for each thing, number or name. The functions join their parts without any check,
 * so the caller must pass the same argument when writing and when reading. Keys directly in keys
 * belong to the saved data and those in pref to the preferences. Names in event are not keys by
 * themselves: AnalyticsWrapper passes them through Tracked first.
 */
#pragma once

#include <string>
#include <string_view>

/// Every key of the saved data and of the game's preferences, spelled once. Players' files rely on the spellings.
/// A `kind` is the name of a `UnicornTypes` value.
namespace keys {

// The store's own bookkeeping
inline constexpr const char* PLAYER_ID = "player_id";
inline constexpr const char* SESSION_NUM = "session_num";
inline constexpr const char* TOTAL_PLAY_TIME = "total_play_time";
inline constexpr const char* FIRST_LAUNCH_TIMESTAMP = "first_launch_timestamp";

// The room
inline constexpr const char* TRASH_LIST = "TrashList";
inline constexpr const char* GIFT_LIST = "GiftList";
inline constexpr const char* LAST_TIME = "LastTime";
inline constexpr const char* APP_EXIT_TIME = "appExitTime";
inline constexpr const char* COIN_GIFT_ACTIVE = "CoinGiftActive";
inline constexpr const char* TUTORIAL_MODE = "tutorialMode";
inline constexpr const char* CLOTHES_RACK_OWNED = "ClothesRackOwned";
inline constexpr const char* CLOTHES_RACK_UNLOCKED = "ClothesRackUnlocked";

// The view is copied into a string because the joined key must own its text. A thing called "lamp"
// gets "lampx" here and "lampz" from PositionZ.
inline std::string PositionX(std::string_view thing) {
    return std::string(thing) + "x";
}

inline std::string PositionZ(std::string_view thing) {
    return std::string(thing) + "z";
}

// Coins and the shop
inline constexpr const char* COINS = "Coins";
// Holds 1 once PopupController has paid a first bonus.
inline constexpr const char* FIRST_BONUS_COINS = "FirstBonusCoins";

inline std::string ShopOwned(std::string_view entry) {
    return "Shop" + std::string(entry);
}

// Decorations, badges and trophies
inline constexpr const char* TOY_GIFT_INDEX = "ToyGiftIndex";
// Stored as "trophie", like the keys of TrophyOwned, so a search for "trophy" in a player's file
// does not find either.
inline constexpr const char* TROPHY_LEVEL = "trophieLevel";
inline constexpr const char* SCROLL_TO_TROPHY = "scrollToTrophy";
inline constexpr const char* ALL_TROPHIES_COLLECTED = "AllTrophiesCollected";

/// `number` is the trophy's number on the shelf.
inline std::string TrophyOwned(int number) {
    // The number stands in the middle: trophy 3 gives "trophie3owned".
    return "trophie" + std::to_string(number) + "owned";
}

// One key for each level, so level 4 is kept under "SortedItemUnlocked4".
inline std::string ItemUnlocked(int level) {
    return "SortedItemUnlocked" + std::to_string(level);
}

inline std::string BadgeSeen(std::string_view picture) {
    return "notif_" + std::string(picture);
}

// Creatures
inline constexpr const char* NEXT_ANIMAL_ID = "AnimalId";
inline constexpr const char* FIRST_GIFT_COINS = "FirstGiftCoins";

// The bare name of the kind is the key, so a suffix is what keeps other values of the same kind
// apart from it.
inline std::string LifeStage(std::string_view kind) {
    return std::string(kind);
}

// For a kind called "Pony" this gives "PonyNumber", beside "Pony" from LifeStage.
inline std::string AnimalId(std::string_view kind) {
    return std::string(kind) + "Number";
}

// Care
inline constexpr const char* MILK_BOTTLE_SHOWN = "Tutorial_show_milk_bottle";

// The word between the numbers tells the seat's values apart: seat 1 of bed 2 has
// "BedSeat1Active2", "BedSeat1Animal2" and "BedSeat1Self2".
inline std::string BedSeatActive(int seat, int bed) {
    return "BedSeat" + std::to_string(seat) + "Active" + std::to_string(bed);
}

inline std::string BedSeatAnimal(int seat, int bed) {
    return "BedSeat" + std::to_string(seat) + "Animal" + std::to_string(bed);
}

inline std::string BedSeatSelf(int seat, int bed) {
    return "BedSeat" + std::to_string(seat) + "Self" + std::to_string(bed);
}

// Has no word of its own: seat 1 of bed 2 gives "BedSeat12", while its start is under
// "BedSeatStart12".
inline std::string BedSeatEnd(int seat, int bed) {
    return "BedSeat" + std::to_string(seat) + std::to_string(bed);
}

inline std::string BedSeatStart(int seat, int bed) {
    return "BedSeatStart" + std::to_string(seat) + std::to_string(bed);
}

// Contains a space after "animalId", which is part of the key: id 7 gives "animalId
// 7_first_time_appear".
inline std::string HasAppeared(int id) {
    return "animalId " + std::to_string(id) + "_first_time_appear";
}

inline std::string BabyFeedCounter(int id) {
    return "babyFeedCounter" + std::to_string(id);
}

inline std::string BabyType(int id) {
    return "babyType" + std::to_string(id);
}

// Differs from BabyStatus by a few letters only, yet "babyState4" and "babyStatus4" are separate
// values.
inline std::string BabyState(int id) {
    return "babyState" + std::to_string(id);
}

inline std::string BabyStatus(int id) {
    return "babyStatus" + std::to_string(id);
}

inline std::string TapToHatchCounter(int id) {
    return "tapToHatchCounter" + std::to_string(id);
}

inline std::string FeedToGrowCounter(int id) {
    return "feedToGrowCounter" + std::to_string(id);
}

inline std::string EggHatching(int id) {
    return "EggHatching" + std::to_string(id);
}

// The end has the shortest form, "Egg5" for id 5. The start is under "EggStart5" and the hatching
// under "EggHatching5".
inline std::string EggEnd(int id) {
    return "Egg" + std::to_string(id);
}

inline std::string EggStart(int id) {
    return "EggStart" + std::to_string(id);
}

// The machines
inline constexpr const char* MATCHING_MACHINE = "MatchingMachine";
inline constexpr const char* MATCHING_MACHINE_UNLOCKED = "MatchingMachineUnlocked";
inline constexpr const char* MATCHING_MACHINE_ACTIVE = "MatchingMachineActive";
inline constexpr const char* MATCHING_ANIMAL_1 = "MatchingAnimal1";
inline constexpr const char* MATCHING_ANIMAL_2 = "MatchingAnimal2";
inline constexpr const char* MATCHING_COUNT = "MatchingCount";

// Mini-games
inline constexpr const char* GAMES_UNLOCKED = "GamesUnlocked";
inline constexpr const char* MINIGAME_LEVEL = "MinigameLevel";
inline constexpr const char* JUMPER_HIGHSCORE = "JumperHighscoreV2";
inline constexpr const char* JUMPER_PLATFORMS = "JumperPlatforms";
inline constexpr const char* BASKETBALL_HIGHSCORE = "BasketballHighscore";
inline constexpr const char* SEQUENCE_LEVEL = "SequenceLevel";
inline constexpr const char* SEQUENCE_HIGHSCORE = "SequenceHighscore";
inline constexpr const char* CURRENT_DANCING_LEVEL = "CurrentDancingLevel";

// The game's name comes first here, so these keys do not share a beginning.
inline std::string GamePlayed(std::string_view game) {
    return std::string(game) + "_isPlayed";
}

/// What the player has done at least once; see `AnalyticsWrapper`.
namespace event {

inline constexpr const char* CLICKED_PLAY = "ClickedPlay";
inline constexpr const char* CLICKED_ADD_COINS = "ClickedAddCoins";
inline constexpr const char* OPENED_SHOP = "OpenedShop";
inline constexpr const char* PET_PURCHASED = "PetPurchased";
inline constexpr const char* USED_MATCHING_MACHINE = "UsedMatchingMachine";
inline constexpr const char* PLAYED_GAME = "PlayedGame";

}  // namespace event

// The prefix, with its space, keeps an event apart from other saved keys: "OpenedShop" is stored
// as "tracked OpenedShop".
inline std::string Tracked(std::string_view event) {
    return "tracked " + std::string(event);
}

/// Keys of the preferences.
namespace pref {

// The application shell
inline constexpr const char* FIRST_LAUNCHED = "FirstLaunched";
inline constexpr const char* SECOND_LAUNCHED = "SecondLaunched";
inline constexpr const char* FIRST_RUN = "isFirstRunAfterInstall";
// Differs from FIRST_RUN by the final 2 alone; they are two separate values.
inline constexpr const char* NEVER_STARTED = "isFirstRunAfterInstall2";
inline constexpr const char* BRIDGE_VERSION_ACCEPTED = "IsNewYuvexAndroidNativeVersion";
inline constexpr const char* MUTE = "isSound2DMute";
inline constexpr const char* MUTE_EFFECTS = "isSound2DMuteSoundEffect";
inline constexpr const char* MUTE_BACKGROUND = "isSound2DMuteBackground";

// The game
inline constexpr const char* MUSIC = "Music";
inline constexpr const char* SFX = "SFX";
inline constexpr const char* GAME_LAUNCHED = "gameLaunched";
// Its stored text does not mention the double reward, so look for "LastSaveDate" in the
// preferences.
inline constexpr const char* DOUBLE_REWARD_DATE = "LastSaveDate";
inline constexpr const char* DOUBLE_REWARDS_PAID = "WatctVideoDoubleReward";

// Kept in the preferences, unlike the egg's other keys above. PopupController stores a float here,
// the sum of all skips for that animal.
inline std::string EggSkipMinutes(int animalId) {
    return "EggSkipMinutes" + std::to_string(animalId);
}

// The bundle store
inline std::string StoreCleared(std::string_view appVersion) {
    return "IsCleared_" + std::string(appVersion);
}

inline std::string PackCopyFinished(std::string_view pack) {
    return std::string(pack) + "_CopyAllInitialFiles_IsFinished";
}

// The pack's name comes last here but first in PackCopyFinished: "base" gives
// "Copied_Version_base" and "base_CopyAllInitialFiles_IsFinished".
inline std::string PackCopiedVersion(std::string_view pack) {
    return "Copied_Version_" + std::string(pack);
}

}  // namespace pref
}  // namespace keys

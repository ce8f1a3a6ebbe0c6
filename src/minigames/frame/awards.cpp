/*
 * Keeps mini-game results in the saved data: best scores, and toy gifts with their counters.
 */
#include "minigames/frame/awards.h"

#include "world/gifts/gift_data.h"

namespace awards {

RewardData RecordResult(std::string_view highscoreKey, int score, int coinsCollected) {
    // A tie writes nothing. The best is read back afterwards, so 50 against an earlier 40 returns
    // 50 as the highscore.
    if (score > SavedData::GetInt(highscoreKey)) SavedData::SetInt(highscoreKey, score);
    return {.score = score, .highscore = SavedData::GetInt(highscoreKey), .coinsCollected = coinsCollected};
}

int GiftsWon() {
    // A negative count reads as 0, and the upper bound leaves room for the `+ 1` in `AddGift`,
    // which therefore can't overflow.
    return std::clamp(SavedData::GetInt(keys::MINIGAME_LEVEL), 0, INT32_MAX - 1);
}

bool AddGift() {
    if (!SavedData::HasKey(keys::GIFT_LIST)) return false;

    // The counter only ever grows; the record holds a byte, which no display level comes near.
    const int toy = std::clamp(SavedData::GetInt(keys::TOY_GIFT_INDEX), 0, INT32_MAX - 1);
    GiftList gifts = GiftList::Load();
    gifts.list.push_back({.type = static_cast<uint8_t>(GiftboxType::ItemLevel),
                          .giftIndex = static_cast<uint8_t>(std::min(toy, int{UINT8_MAX}))});
    gifts.Save();
    SavedData::SetInt(keys::TOY_GIFT_INDEX, toy + 1);
    SavedData::SetInt(keys::MINIGAME_LEVEL, GiftsWon() + 1);
    return true;
}

}  // namespace awards

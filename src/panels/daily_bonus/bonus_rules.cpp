/*
 * Decides which day of the bonus can be claimed and supplies its words and sounds. What is kept is
 * the index of the last claimed day and the date text of the last claim; claim states follow from
 * these and today's date text. Words and clip names come from tables, by key and language.
 */
#include "panels/daily_bonus/bonus_rules.h"

#include <map>

#include "engine/core/prefs.h"
#include "engine/core/rng.h"
#include "promotion/g.h"
#include "shell/i18n.h"

namespace YUVEX::MODULE::DailyBonus {

namespace {

struct Texts {
    const char* english;
    const char* chinese;
};

const std::map<std::string, Texts>& TextFields() {
    static const std::map<std::string, Texts> texts = {
        {"DAILY_BONUS", {"Daily Bonus", "每日登录奖励"}},
        {"NO_THANKS", {"Lose it", "放弃福利"}},
        {"ONE_MORE", {"One More", "免费再领一次"}},
        {"LOG_IN_EVERYDAY", {"Please log in every day to get bonus! ", "每天登录游戏，可以获得更丰富的奖励哦！"}},
        {"ONLY_GET_IN_DAILY", {"You can only get this in daily bonus!", "选只有领取每日登录奖励才能获得它哦！"}},
    };
    return texts;
}

const std::map<std::string, std::vector<const char*>>& AudioNames() {
    static const std::map<std::string, std::vector<const char*>> names = {
        {"AUDIO_COME_TOMORROW", {"Pemmo_001"}},
        {"AUDIO_CHEERS_GIFT", {"Pemmo_004", "Pemmo_005"}},
        {"AUDIO_CHEERS_BOX", {"Pemmo_010", "Pemmo_011", "Pemmo_012"}},
    };
    return names;
}

constexpr const char* NAME_OF_DAY_EN[] = {"Day 1", "Day 2", "Day 3", "Day 4", "Day 5"};
constexpr const char* NAME_OF_DAY_ZH[] = {"第一天", "第二天", "第三天", "第四天", "第五天"};

}  // namespace

bool C::IsChinese() {
    return I18N::isChinese();
}

int C::GotDayInx() {
    return prefs::GetInt(BONUS_KEY, -1);
}

std::string C::GetClaimedDateString() {
    return prefs::GetString(BONUS_CLAIM_DATE, "");
}

std::string C::GetDateString() {
    return G::GetDateString();
}

void C::SaveClaimedDate() {
    prefs::SetString(BONUS_CLAIM_DATE, GetDateString());
}

// Does not check whether a claim is due: a second call on the same day advances one more day,
// which is how an extra gift claims the next one.
void C::SetItemGot() {
    SaveClaimedDate();
    prefs::SetInt(BONUS_KEY, GotDayInx() + 1);
}

// With index 1 stored, days 0 and 1 are Got and days 3 and 4 Normal. Day 2 is PreGot, or Normal if
// today's date is already saved.
ItemState C::GetItemState(int inx) {
    if (GotDayInx() >= inx) return ItemState::Got;
    if (inx != GotDayInx() + 1) return ItemState::Normal;
    return GetClaimedDateString() != GetDateString() ? ItemState::PreGot : ItemState::Normal;
}

bool C::IsShouldClaimed(const std::vector<int>& coins) {
    if (GetClaimedDateString() == GetDateString()) return false;
    // Up to index 3 a day is left to claim; from 4 on, the box needs coin amounts to give.
    if (GotDayInx() < DAYS - 1) return true;
    return !coins.empty();
}

// The index is not checked and must lie between 0 and 4.
std::string C::GetNameOfDay(int inx) {
    return IsChinese() ? NAME_OF_DAY_ZH[inx] : NAME_OF_DAY_EN[inx];
}

Color C::GetNameOfDayColor(int inx) {
    return inx < DAYS - 1 && inx == GotDayInx() + 1 ? YellowText : PinkText;
}

std::string C::GetText(const std::string& key) {
    const Texts& texts = TextFields().at(key);
    return IsChinese() ? texts.chinese : texts.english;
}

FontWeight C::GetFont() {
    return I18N::Font(!IsChinese());
}

std::string C::GetSoundName(const std::string& key) {
    return std::string(IsChinese() ? "Chinese/" : "English/") + rng::Pick(AudioNames().at(key));
}

}  // namespace YUVEX::MODULE::DailyBonus

#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text/text_style.h"

namespace YUVEX::MODULE::DailyBonus {

enum class ItemState { Got, PreGot, Normal };
/// What a claim came from.
enum class ClaimFrom { Day, DayMore, Box, BoxMore };

/// The rules of the daily bonus: a gift a calendar day for five days, then a gift box every day. Only the last day
/// claimed and the date of the last claim are kept, in the preferences.
struct C {
    static constexpr const char* BONUS_KEY = "bonus_key";
    static constexpr const char* BONUS_CLAIM_DATE = "bonus_claim_date";
    static constexpr int DAYS = 5;
    static constexpr Color BlueText{4 / 255.f, 113 / 255.f, 196 / 255.f, 1};
    static constexpr Color PinkText{120 / 255.f, 36 / 255.f, 73 / 255.f, 1};
    static constexpr Color YellowText{141 / 255.f, 81 / 255.f, 17 / 255.f, 1};

    static bool IsChinese();
    /// -1 before the first claim, then 0 ("Day 1") to 4.
    static int GotDayInx();
    static std::string GetClaimedDateString();
    static std::string GetDateString();
    static void SaveClaimedDate();
    static void SetItemGot();
    static ItemState GetItemState(int inx);
    /// Dates are compared as texts: a claim is due on any other date text than that of the last claim.
    static bool IsShouldClaimed(const std::vector<int>& coins);
    static std::string GetNameOfDay(int inx);
    static Color GetNameOfDayColor(int inx);
    static std::string GetText(const std::string& key);
    static std::string PanelTitle() { return GetText("DAILY_BONUS"); }
    static std::string BtnThanksText() { return GetText("NO_THANKS"); }
    /// A voice clip for the key, below "Sounds/", in the player's language.
    static std::string GetSoundName(const std::string& key);
    /// The face of the bonus's own words: a plain one for Chinese, a heavy one otherwise.
    static FontWeight GetFont();
};

}  // namespace YUVEX::MODULE::DailyBonus

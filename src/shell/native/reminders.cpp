#include "shell/native/reminders.h"

#include <fmt/core.h>
#include <cmath>

#include "engine/core/rng.h"
#include "engine/core/text.h"
#include "engine/core/wallclock.h"

namespace {

constexpr int64_t DAY_SECONDS = 86400;
constexpr int EARLY_HOUR_END = 5;
constexpr int DAY_START_HOUR = 6;
constexpr int EVENING_REMINDER_HOUR = 22;
constexpr int NOON = 12;
constexpr int SIX_IN_THE_EVENING = 18;

/// The moment of that hour, whole, `days` after the day of `now`.
double At(double now, int days, int hour) {
    const LocalTime today = wallclock::ToLocal(now);
    // From noon, so that a change of clocks in the night cannot skip a day.
    const double todayNoon =
        wallclock::FromText(fmt::format("{:04}-{:02}-{:02} 12:00:00", today.year, today.month, today.day))
            .value_or(now);
    const LocalTime day = wallclock::ToLocal(todayNoon + static_cast<double>(days * DAY_SECONDS));
    const std::string text = fmt::format("{:04}-{:02}-{:02} {:02}:00:00", day.year, day.month, day.day, hour);
    return wallclock::FromText(text).value_or(todayNoon + static_cast<double>(days * DAY_SECONDS));
}

int64_t SecondsUntil(double now, double moment) {
    return static_cast<int64_t>(std::trunc(moment - now));
}

}  // namespace

std::vector<Reminder> CommonReminders(double now, std::string_view morrowMsg, std::string_view day357Msg,
                                      std::string_view day468Msg) {
    const int hour = wallclock::ToLocal(now).hour;
    std::vector<Reminder> reminders;
    if (hour >= DAY_START_HOUR && hour <= EVENING_REMINDER_HOUR) {
        reminders.push_back({RandomChoice(morrowMsg), DAY_SECONDS});
    } else {
        const int days = hour < DAY_START_HOUR ? 0 : 1;
        reminders.push_back({RandomChoice(morrowMsg), SecondsUntil(now, At(now, days, EVENING_REMINDER_HOUR))});
    }
    const bool isEarly = hour <= EARLY_HOUR_END;
    for (int days = isEarly ? 1 : 2; days <= (isEarly ? 5 : 6); days += 2) {
        reminders.push_back({RandomChoice(day357Msg), SecondsUntil(now, At(now, days, NOON))});
    }
    for (int days = isEarly ? 2 : 3; days <= (isEarly ? 6 : 7); days += 2) {
        reminders.push_back({RandomChoice(day468Msg), SecondsUntil(now, At(now, days, SIX_IN_THE_EVENING))});
    }
    return reminders;
}

std::string RandomChoice(std::string_view choices) {
    return rng::Pick(text::Split(choices, "|||"));
}

std::string LocalNotificationParam(std::string_view text, int64_t delaySeconds, bool clearAll,
                                   std::string_view soundFileName) {
    return fmt::format("{}|{}|{}|{}", text, delaySeconds, clearAll ? "1" : "0", soundFileName);
}

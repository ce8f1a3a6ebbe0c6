#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// A notification that the device is to show later.
struct Reminder {
    std::string text;
    int64_t delaySeconds = 0;
};

/// The reminders that bring a child back: one for the next day, then three at noon and three at six in the evening,
/// a day apart. Each text is one of the "|||"-parted choices of its message. `now` is a moment of the wall clock.
std::vector<Reminder> CommonReminders(double now, std::string_view morrowMsg, std::string_view day357Msg,
                                      std::string_view day468Msg);
/// One of the texts that "|||" parts, each as likely.
std::string RandomChoice(std::string_view choices);
/// What the host takes to add a notification.
std::string LocalNotificationParam(std::string_view text, int64_t delaySeconds, bool clearAll,
                                   std::string_view soundFileName);

/// The sound of the common reminders.
inline constexpr const char* REMINDER_SOUND = "notifi.mp3";

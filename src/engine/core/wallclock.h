#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A local date and time. Months and days count from 1.
struct LocalTime {
    int year, month, day, hour, minute, second;
};

/// The date and time of day. A moment is seconds since 1970-01-01 00:00 UTC.
namespace wallclock {

double Now();
LocalTime ToLocal(double moment);
/// How far the local time zone is ahead of UTC at that moment, in seconds.
int UtcOffset(double moment);
/// Local "YYYY-MM-DD HH:MM:SS".
std::string ToText(double moment);
/// None unless the text is a real date in the form of `ToText`.
std::optional<double> FromText(std::string_view text);

/// Leaves the system's clock: from now on it is `moment`, plus the real time of the frames run since.
void SetVirtual(double moment);
/// For the game loop's shutdown: back to the system's clock.
void ForgetRun();

}  // namespace wallclock

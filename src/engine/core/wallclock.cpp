/*
 * Tells the time and converts moments to and from local dates. `Now` reads the system's clock
 * until `SetVirtual` stores a start, and from then on adds the frames' real time to it, until
 * `ForgetRun`.
 */
#include "engine/core/wallclock.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/frame.h"

namespace wallclock {
namespace {

std::optional<double> virtualStart;

}  // namespace

double Now() {
    if (virtualStart) return *virtualStart + frame::RealTime();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

LocalTime ToLocal(double moment) {
    // Rounds down, as a plain cast goes towards zero: -0.5 belongs to second -1, not 0.
    const auto seconds = static_cast<std::time_t>(std::floor(moment));
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

int UtcOffset(double moment) {
    const auto seconds = static_cast<std::time_t>(std::floor(moment));
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<int>(local.tm_gmtoff);
}

std::string ToText(double moment) {
    const LocalTime t = ToLocal(moment);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::optional<double> FromText(std::string_view text) {
    const std::string terminated(text);
    std::tm local{};
    const char* end = strptime(terminated.c_str(), "%Y-%m-%d %H:%M:%S", &local);
    // Catches a mismatch, where `end` is null, and also text left over after the seconds.
    if (end != terminated.c_str() + terminated.size()) return std::nullopt;

    const int day = local.tm_mday;
    // Lets mktime work out whether summer time applies; 0 would read a summer date as standard
    // time.
    local.tm_isdst = -1;
    const std::time_t moment = std::mktime(&local);
    // mktime would turn the 31st of April into the 1st of May.
    if (local.tm_mday != day) return std::nullopt;
    return static_cast<double>(moment);
}

void ForgetRun() {
    virtualStart.reset();
}

void SetVirtual(double moment) {
    // Set to 1000 at real time 5, this keeps 995, so `Now` gives 1002 at real time 7.
    virtualStart = moment - frame::RealTime();
}

}  // namespace wallclock

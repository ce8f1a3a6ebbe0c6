/*
 * Writes and reads the dates of HTTP headers, always in GMT.
 */
#include "engine/net/http_date.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace http {

std::string FormatDate(std::time_t moment) {
    // Fixed names, because strftime would follow the locale. They are indexed by `tm_wday` from
    // Sunday and `tm_mon` from January, so moment 0 gives "Thu, 01 Jan 1970 00:00:00 GMT".
    constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm time{};
    gmtime_r(&moment, &time);
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", DAYS[time.tm_wday], time.tm_mday,
                       MONTHS[time.tm_mon], time.tm_year + 1900, time.tm_hour, time.tm_min, time.tm_sec);
}

std::optional<std::time_t> ParseDate(const std::string& text) {
    const std::time_t moment = curl_getdate(text.c_str(), nullptr);
    return moment == -1 ? std::nullopt : std::optional(moment);
}

}  // namespace http

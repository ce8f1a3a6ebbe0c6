#pragma once

#include <ctime>
#include <optional>
#include <string>

/// Dates as HTTP headers spell them, whatever the locale: "Sun, 06 Nov 1994 08:49:37 GMT".
namespace http {

std::string FormatDate(std::time_t moment);
std::optional<std::time_t> ParseDate(const std::string& text);

}  // namespace http

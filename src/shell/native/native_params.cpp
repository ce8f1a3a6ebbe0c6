/*
 * Packs the arguments of host actions into single texts, with a separator and field order for each
 * kind of action. The functions keep no state and escape nothing, so a part must not contain its
 * format's separator.
 */
#include "shell/native/native_params.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "host/native_action.h"

namespace native_params {

const char* Flag(bool on) {
    return on ? "1" : "0";
}

std::string Pair(std::string_view first, std::string_view second) {
    return fmt::format("{}|{}", first, second);
}

std::string Url(std::string_view url, bool openInApp) {
    // Trimmed before the mark is added, so that the mark follows the address directly.
    return fmt::format("{}{}", text::Trim(url), openInApp ? NativeAction::OPEN_IN_APP_MARK : "");
}

std::string Mail(std::string_view to, std::string_view subject, std::string_view content, std::string_view attachment) {
    return fmt::format("{}|{}|{}|{}", to, subject, content, attachment);
}

std::string Rating(std::string_view title, std::string_view msg, std::string_view rateUrl, bool bnewVersionRateAgain) {
    // "Hi", "Rate us", "u" and true give "Hi,Rate us,u,1".
    return fmt::format("{},{},{},{}", title, msg, rateUrl, Flag(bnewVersionRateAgain));
}

std::string RateDoRating(std::string_view rateUrl) {
    // The two leading commas stand for an empty title and message and keep the address in third
    // place, as in Rating.
    return fmt::format(",,{}", rateUrl);
}

std::string Photo(std::string_view photoFileName, std::string_view description, std::string_view facebookId) {
    // The identifier moves to the front, ahead of the file name.
    return fmt::format("{}|{}|{}", facebookId, photoFileName, description);
}

std::string ArCamera(std::string_view topFileName, bool topTouchAble, bool topFullscreen, bool bgTouchAble,
                     bool bgFullscreen, bool cameraFrame, std::string_view otherParams) {
    return fmt::format("{}|{}|{}|{}|{}|{}|{}", topFileName, Flag(topTouchAble), Flag(topFullscreen), Flag(bgTouchAble),
                       Flag(bgFullscreen), Flag(cameraFrame), otherParams);
}

std::string FeedList(float x, float y, float width, float height) {
    // Always two decimals: 10, 20.5, 300 and 50 give "10.00|||20.50|||300.00|||50.00".
    return fmt::format("{:.2f}|||{:.2f}|||{:.2f}|||{:.2f}", x, y, width, height);
}

std::string Umeng(std::string_view eventId, const std::vector<std::string>& values) {
    std::string param(eventId);
    // "level" with "3" and "easy" gives "level,3,easy".
    for (const std::string& value : values) param += "," + value;
    return param;
}

std::string Score(int64_t score, std::string_view category) {
    return fmt::format("{},{}", score, category);
}

std::string Achievement(float percent, std::string_view achievement) {
    // 33.333 with "first" gives "33.33,first"; finer steps are rounded away.
    return fmt::format("{:.2f},{}", percent, achievement);
}

}  // namespace native_params

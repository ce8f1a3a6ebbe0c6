#pragma once

#include <string>
#include <vector>

/// The parameter texts of requests, as every host of either bridge reads them.
namespace native_params {

const char* Flag(bool on);
/// Two texts joined by "|": a title and a message, or an application's id and an address.
std::string Pair(std::string_view first, std::string_view second);
/// Without surrounding blanks, marked for opening inside the application.
std::string Url(std::string_view url, bool openInApp);
std::string Mail(std::string_view to, std::string_view subject, std::string_view content, std::string_view attachment);
std::string Rating(std::string_view title, std::string_view msg, std::string_view rateUrl, bool bnewVersionRateAgain);
std::string RateDoRating(std::string_view rateUrl);
std::string Photo(std::string_view photoFileName, std::string_view description, std::string_view facebookId);
std::string ArCamera(std::string_view topFileName, bool topTouchAble, bool topFullscreen, bool bgTouchAble,
                     bool bgFullscreen, bool cameraFrame, std::string_view otherParams);
std::string FeedList(float x, float y, float width, float height);
std::string Umeng(std::string_view eventId, const std::vector<std::string>& values);
std::string Score(int64_t score, std::string_view category);
std::string Achievement(float percent, std::string_view achievement);

}  // namespace native_params

/*
 * Queues event reports as JSON texts, keeps the queue in the preferences and sends it in small
 * batches. PromoteManager::ReportAd only adds to the queue in memory and marks it as changed;
 * SendReports later takes reports from the front, or saves the queue if the server cannot be
 * reached. The stored form is one string with a separator after each report, which works only
 * because plus signs are escaped before queueing. Report::ReportAd bypasses the queue and sends
 * straight through Resend.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "engine/core/prefs.h"
#include "engine/core/text.h"
#include "engine/core/wallclock.h"
#include "engine/net/http.h"
#include "promotion/g.h"
#include "promotion/promote_manager.h"
#include "promotion/promote_requests.h"

namespace MoreGame {

namespace {

/// Ends each report in the stored queue.
constexpr std::string_view SEPARATOR = "+++";
constexpr int SECONDS_PER_HOUR = 3600;

/// A report's own plus signs are written as escapes, so that no report can hold the separator.
std::string WithoutPlusSigns(std::string json) {
    return text::Replace(json, "+", "\\u002b");
}

}  // namespace

std::string PromoteManager::LocalTimeZone(double moment) {
    // Integer division drops part hours toward zero: 19800 seconds gives 5.
    const int hours = wallclock::UtcOffset(moment) / SECONDS_PER_HOUR;
    // The sign is written apart from the number so that the padding applies to the digits: -18000
    // seconds gives "-05:00".
    return fmt::format("{}{:02}:00", hours < 0 ? '-' : '+', std::abs(hours));
}

void PromoteManager::ReportAd(std::string promoteAppId, std::string actionType, std::string pictureId,
                              std::string adSource, std::string adShowType, std::string adLocation,
                              std::string entranceSource, std::string videoName, std::string videoId,
                              std::string pictureName) {
    // A full queue loses its oldest report to make room, so it does not grow past 2000 here.
    if (mReportLog->size() >= SaveMaxNum) mReportLog->pop_front();
    // One reading of the clock serves both the local time and the zone, so the two agree even
    // around a clock change.
    const double now = wallclock::Now();
    const ReportRequestModel report{
        .udid = udid(),
        .appId = appId(),
        .promoteAppId = std::move(promoteAppId),
        .deviceType = "IOS",
        .channel = channel(),
        .version = version(),
        .actionType = std::move(actionType),
        .adSource = std::move(adSource),
        .adShowType = std::move(adShowType),
        .entranceSource = std::move(entranceSource),
        .pictureId = std::move(pictureId),
        .videoName = std::move(videoName),
        .videoId = std::move(videoId),
        .pictureName = std::move(pictureName),
        .adLocation = std::move(adLocation),
        .localTime = wallclock::ToText(now),
        .localTimeZone = LocalTimeZone(now),
    };
    mReportLog->push_back(WithoutPlusSigns(ToJson(report)));
    mNeedToSave = true;
}

void PromoteManager::SaveReportLog() {
    // Saving before the stored queue was read would write over it.
    if (!mReportLogLoaded) InitReportLog();
    mNeedToSave = false;
    std::string stored;
    for (const std::string& report : *mReportLog) stored += report + std::string(SEPARATOR);
    prefs::SetString(MORE_GAME_REPORT_EVENT, stored);
    prefs::Save();
}

// Appends the stored reports behind those already queued. Call it once per run, since another call
// would queue the stored ones again.
void PromoteManager::InitReportLog() {
    mReportLogLoaded = true;
    const std::string stored = prefs::GetString(MORE_GAME_REPORT_EVENT);
    for (size_t start = 0; start < stored.size();) {
        // For "A+++B+++" the ends found are 1 and 5, giving "A" and "B". A last report without a
        // separator runs to the end of the text, because min replaces npos with the size.
        const size_t end = std::min(stored.find(SEPARATOR, start), stored.size());
        if (end > start) mReportLog->push_back(stored.substr(start, end - start));
        start = end + SEPARATOR.size();
    }
}

Routine PromoteManager::SendReports() {
    if (mReportLog->empty()) co_return;
    const std::string url = G::REPORT_URL_AD();
    // With no report server the queue waits, as it does offline.
    if (url.empty() || !http::IsReachable(url)) {
        if (mNeedToSave) SaveReportLog();
        co_return;
    }
    const size_t count = std::min(mReportLog->size(), SendNumPer);
    // Each report is taken out before its send suspends the routine, and the queue is checked
    // again after it, because other code can change the queue in the meantime.
    for (size_t taken = 0; taken < count && !mReportLog->empty(); ++taken) {
        std::string report = std::move(mReportLog->front());
        mReportLog->pop_front();
        if (!report.empty()) co_await Report::Resend(appId(), std::move(report));
    }
    // Brings the stored copy in line with the shortened queue.
    SaveReportLog();
}

namespace Report {

Routine Resend(std::string appKey, std::string data) {
    return Requests::RequestInfo<ReportResponseModel>(
        G::REPORT_URL_AD(), std::move(data), [](const ReportResponseModel&) {}, std::move(appKey));
}

// Unlike the queued form, this one takes the device type from the caller and leaves the entrance
// source, video fields and picture name at their defaults.
Routine ReportAd(std::string appKey, std::string udid, std::string appId, std::string promoteAppId,
                 std::string deviceType, std::string channel, std::string version, std::string actionType,
                 std::string adSource, std::string adShowType, std::string pictureId, std::string adLocation) {
    const double now = wallclock::Now();
    const ReportRequestModel report{
        .udid = std::move(udid),
        .appId = std::move(appId),
        .promoteAppId = std::move(promoteAppId),
        .deviceType = std::move(deviceType),
        .channel = std::move(channel),
        .version = std::move(version),
        .actionType = std::move(actionType),
        .adSource = std::move(adSource),
        .adShowType = std::move(adShowType),
        .pictureId = std::move(pictureId),
        .adLocation = std::move(adLocation),
        .localTime = wallclock::ToText(now),
        .localTimeZone = PromoteManager::LocalTimeZone(now),
    };
    // Plus signs need no escaping here, as this text never enters the separated queue.
    return Resend(std::move(appKey), ToJson(report));
}

}  // namespace Report

}  // namespace MoreGame

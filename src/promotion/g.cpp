/*
 * Builds the service addresses from the settings asset, judges the age of cached files and writes
 * today's date as text. Addresses with a path go through one helper that joins server and path,
 * and the settings are read again on each call, so nothing is stored here.
 */
#include "promotion/g.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/core/wallclock.h"
#include "foundation/settings/setting_reader.h"
#include "shell/native/qv_utils.h"

namespace {

constexpr double SECONDS_PER_HOUR = 3600;
/// What a file's time may lose in being stored.
constexpr double CLOCK_SLACK_SECONDS = 1;

/// Empty while the server is: nothing may be sent to a path of no server.
std::string On(const std::string& server, std::string_view path) {
    return server.empty() ? std::string() : server + std::string(path);
}

const SettingAsset& Settings() {
    return *SettingReader::AssetObject();
}

}  // namespace

std::string G::BASE_PROMOTE_URL() {
    return On(Settings().PromotionServer, "/promote_app");
}

std::string G::AD_ICON_ENTRY_URL() {
    return On(Settings().PromotionServer, "/promote_app/more/icon_info/v1");
}

std::string G::AD_URL_INTERSITIAL() {
    return On(Settings().PromotionServer, "/promote_app/cross/ad_info/v1");
}

std::string G::REPORT_BASE_URL() {
    return On(Settings().ReportServer, "/v2");
}

std::string G::REPORT_URL_AD() {
    return On(Settings().ReportServer, "/v2/promo");
}

// Escapes the id byte by byte, keeping letters, digits and "-._~". The id "a b" becomes "a%20b",
// and a character of several bytes becomes several escapes.
std::string G::PROMO_INFO_URL(std::string_view appid) {
    std::string query;
    for (const char letter : appid) {
        // The cast matters because isalnum is undefined for negative char values.
        const bool plain = std::isalnum(static_cast<unsigned char>(letter)) ||
                           std::string_view("-._~").find(letter) != std::string_view::npos;
        query += plain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return On(Settings().PromoInfoServer, "/getpromoinfo?appid=" + query);
}

std::string G::BASE_URL() {
    return Settings().ManagementServer;
}

std::string G::AD_URL_MANAGE_INFO() {
    return On(Settings().ManagementServer, "/moregame_manage/app/an/ad_manage_info/v0827");
}

std::string G::DEFAULT_URL_ANDROID() {
    // Lowercasing makes "Google" and "google" the same channel.
    if (text::Lower(QVUtils::GetChannelName()) == "google") return Settings().DeveloperPageAndroid;
    return "market://details?id=" + QVUtils::GetAppBundleID();
}

std::string G::DEFAULT_URL_IOS() {
    return Settings().DeveloperPageIos;
}

std::string G::DEFAULT_URL_IOS_EDU() {
    return Settings().DeveloperPageIosEducation;
}

// A file written 24 hours ago or less is valid, and one written 25 hours ago is not. A date half a
// second ahead of the clock passes, five seconds ahead fails, and a file with no write time is
// never valid.
bool G::IsCacheValid(const Path& path) {
    const std::optional<double> written = files::WrittenAt(path);
    if (!written) return false;
    const double age = wallclock::Now() - *written;
    // A picture dated ahead of the clock was dated on another one, a clock since set back: it is no proof of freshness.
    return age >= -CLOCK_SLACK_SECONDS && age / SECONDS_PER_HOUR <= CACHE_DATA_HOURS;
}

// The day turns at local midnight. ViewScreenPhotoScript stores this text and compares it for
// equality, so a new format would make a stored date look like another day.
std::string G::GetDateString() {
    const LocalTime today = wallclock::ToLocal(wallclock::Now());
    return fmt::format("{}-{}-{}", today.year, today.month, today.day);
}

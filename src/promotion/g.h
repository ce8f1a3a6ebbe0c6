#pragma once

#include <string>

#include "engine/core/files.h"

/// What the promotion client and the panels share: the server addresses, the report vocabulary, the age of a cached
/// picture, the common waits and the date text. An address is empty while its server setting is, and then nothing is
/// sent.
struct G {
    static std::string BASE_PROMOTE_URL();
    static std::string AD_ICON_ENTRY_URL();
    static std::string AD_URL_INTERSITIAL();
    static std::string REPORT_BASE_URL();
    static std::string REPORT_URL_AD();
    static std::string BASE_URL();
    static std::string AD_URL_MANAGE_INFO();
    /// The list of the maker's mini-games for this game, `appid` escaped.
    static std::string PROMO_INFO_URL(std::string_view appid);
    /// The maker's page in the store of the channel "google", and this game's page in any other Android store.
    static std::string DEFAULT_URL_ANDROID();
    static std::string DEFAULT_URL_IOS();
    static std::string DEFAULT_URL_IOS_EDU();

    static constexpr const char* AD_ACTION_GET = "get";
    static constexpr const char* AD_ACTION_BUFFER = "buffer";
    static constexpr const char* AD_ACTION_SHOW = "show";
    static constexpr const char* AD_ACTION_CLICK = "click";
    static constexpr const char* AD_ACTION_INSTALL = "install";
    static constexpr const char* GAME_ACTION_LAUNCH = "launch";
    static constexpr const char* GAME_ACTION_INSTALL = "install";
    static constexpr const char* GAME_ACTION_ACTIVE = "active";
    static constexpr const char* GAME_ACTION_SESSION_IN = "sessionIn";
    static constexpr const char* GAME_ACTION_SESSION_OUT = "sessionOut";
    static constexpr const char* AD_SOURCE_INNER = "inner";
    static constexpr const char* AD_SOURCE_OUTER = "outer";
    static constexpr const char* AD_SOURCE_MOREGAME = "moregame";
    static constexpr const char* AD_SHOW_TYPE_SPLASH = "splash";
    static constexpr const char* AD_SHOW_TYPE_BANNER = "banner";
    static constexpr const char* AD_SHOW_TYPE_INTER = "inter";
    static constexpr const char* AD_SHOW_TYPE_VIDEO = "video";
    static constexpr const char* AD_SHOW_TYPE_FLOAT = "float";
    static constexpr const char* AD_SHOW_TYPE_MOREGAME_BUTTON_MAIN_ENTRY = "moregame_butt_main_entry";
    static constexpr const char* AD_SHOW_TYPE_MOREGAME_BUTTON_GAME_OWN = "moregame_butt_game_own";
    static constexpr const char* AD_SHOW_TYPE_MOREGAME_PROMOTION = "moregame_promotion";

    /// How long a cached picture stays fresh.
    static constexpr double CACHE_DATA_HOURS = 24;

    // The waits of the promotion routines, in scaled seconds.
    static constexpr float QuarterSeconds = 0.25f;
    static constexpr float HalfSeconds = 0.5f;
    static constexpr float OneSecond = 1;
    static constexpr float TwoSeconds = 2;
    static constexpr float ThreeSeconds = 3;
    static constexpr float FiveSeconds = 5;
    static constexpr float TenSeconds = 10;

    /// The file exists and was written at most `CACHE_DATA_HOURS` ago, by the engine's clock, as the cache dates
    /// what it writes.
    static bool IsCacheValid(const Path& path);
    /// Today as "2024-3-7", without leading zeros.
    static std::string GetDateString();
};

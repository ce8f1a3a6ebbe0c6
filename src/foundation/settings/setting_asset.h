#pragma once

#include "engine/assets/asset.h"
#include "foundation/input/runtime_debug.h"
#include "foundation/settings/system_language.h"

struct keyValuePair {
    static void Describe(Type<keyValuePair>& type);

    std::string key;
    std::string value;
};

/// The application's settings: content/text/SettingAsset.yaml, under the package's "settingasset.json".
/// Reach them through `SettingReader::AssetObject()`.
struct SettingAsset : Asset {
    enum class DeployTargetEnum { Oppo, WebHtml };

    static constexpr const char* KIND = "settings";
    static std::string FileName(std::string_view name) { return std::string(name) + ".json"; }
    static std::shared_ptr<SettingAsset> Decode(const AssetEntry& entry);
    static void Describe(Type<SettingAsset>& type);

    std::string GetBaseUrl() const;
    /// The publishing notice, in two lines.
    std::string GetCopyRightString() const;

    SystemLanguage Language = SystemLanguage::English;
    std::vector<keyValuePair> PromoteGames;
    bool IsParentControlEnable = false;
    bool isChineseStoreEnable = false;

    // The launch screen
    bool showHealthNotice = false;
    bool showYuvexGameCode = false;
    std::string code1, code2, code3, code4, code5, code6;

    // The bundle store
    /// Each new version of the application copies its pack afresh.
    bool isSingleGameApp = false;
    bool isLoadFromAssetBundle = false;
    /// Bundles are read from the store, where updates arrive, and not from the package.
    bool IsNeedHotFix = true;
    /// The first launch leaves the bundles to be fetched when they are needed.
    bool IsRealtimeHotFix = false;
    /// Each new version of the application empties the store once.
    bool IsClearCache = false;

    // For developers
    bool IsLogEnabled = false;
    /// The taps that switch the log, and those that switch the remote console.
    std::vector<RuntimeDebug::CommandPosEnum> CommandPostions;
    std::vector<RuntimeDebug::CommandPosEnum> ConsolePositions;
    std::string DeveloperPassword;

    // The "about:" pages are the desktop host's own.
    std::string PrivacyPageEnglish = "about:privacy";
    std::string PrivacyPageChinese = "about:privacy";
    std::string VideoChannelUrl = "about:videos";
    /// The maker's page of the game's awards: its site + "/award/award_show.action" on a phone.
    std::string AwardPage = "about:awards";
    /// The maker's pages in the stores: Android's, and iOS's general and educational ones.
    std::string DeveloperPageAndroid;
    std::string DeveloperPageIos;
    std::string DeveloperPageIosEducation;

    // Servers. Nothing is sent to an empty address.
    std::string RedeemServer;
    std::string PromotionServer;
    std::string ReportServer;
    std::string ManagementServer;
    std::string PromoInfoServer;
    std::string DownloadTestServer;

    // These describe a build; the game does not act on them.
    std::string GameName = "GameTemplate";
    std::string MainAppName = "Glimmerhoof";
    bool isUseProductionServerInDebug = false;
    std::vector<std::string> nativeInstallGame;
    bool IsStaging = true;
    bool IsEducationalApp = false;
    bool IsUsingServer = false;
    std::string BaseUrl;
    std::string RootFolder;
    std::string BuildTime;
    DeployTargetEnum DeployTarget = DeployTargetEnum::Oppo;
    bool IsKeepDataEngineWebFile = false;
    bool IsKeepCodeEngineWebFile = false;
    std::vector<std::string> AdIds;
};

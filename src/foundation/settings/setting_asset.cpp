/*
 * Ties the settings structures to the field names of their type descriptions, builds a settings
 * object from an asset entry, and composes two strings from its members. Decoding starts from a
 * default-constructed object and reads the entry's JSON into it. The string builders read the
 * members at the moment of the call and store nothing, so a later change to a member shows in the
 * next string.
 */
#include "foundation/settings/setting_asset.h"

#include <fmt/core.h>

void keyValuePair::Describe(Type<keyValuePair>& type) {
    type.Field("key", &keyValuePair::key).Field("value", &keyValuePair::value);
}

// Every data member of the struct has an entry here, under a name spelled exactly like the member,
// so "CommandPostions" is the same in both. A member added to the struct needs its own line, or
// the description does not know it.
void SettingAsset::Describe(Type<SettingAsset>& type) {
    type.Field("Language", &SettingAsset::Language)
        .Field("isSingleGameApp", &SettingAsset::isSingleGameApp)
        .Field("isLoadFromAssetBundle", &SettingAsset::isLoadFromAssetBundle)
        .Field("GameName", &SettingAsset::GameName)
        .Field("MainAppName", &SettingAsset::MainAppName)
        .Field("isUseProductionServerInDebug", &SettingAsset::isUseProductionServerInDebug)
        .Field("nativeInstallGame", &SettingAsset::nativeInstallGame)
        .Field("IsNeedHotFix", &SettingAsset::IsNeedHotFix)
        .Field("IsRealtimeHotFix", &SettingAsset::IsRealtimeHotFix)
        .Field("IsStaging", &SettingAsset::IsStaging)
        .Field("IsEducationalApp", &SettingAsset::IsEducationalApp)
        .Field("IsUsingServer", &SettingAsset::IsUsingServer)
        .Field("IsClearCache", &SettingAsset::IsClearCache)
        .Field("PromoteGames", &SettingAsset::PromoteGames)
        .Field("IsLogEnabled", &SettingAsset::IsLogEnabled)
        .Field("CommandPostions", &SettingAsset::CommandPostions)
        .Field("IsParentControlEnable", &SettingAsset::IsParentControlEnable)
        .Field("isChineseStoreEnable", &SettingAsset::isChineseStoreEnable)
        .Field("showHealthNotice", &SettingAsset::showHealthNotice)
        .Field("showYuvexGameCode", &SettingAsset::showYuvexGameCode)
        .Field("code1", &SettingAsset::code1)
        .Field("code2", &SettingAsset::code2)
        .Field("code3", &SettingAsset::code3)
        .Field("code4", &SettingAsset::code4)
        .Field("code5", &SettingAsset::code5)
        .Field("code6", &SettingAsset::code6)
        .Field("BaseUrl", &SettingAsset::BaseUrl)
        .Field("RootFolder", &SettingAsset::RootFolder)
        .Field("BuildTime", &SettingAsset::BuildTime)
        .Field("DeployTarget", &SettingAsset::DeployTarget)
        .Field("IsKeepDataEngineWebFile", &SettingAsset::IsKeepDataEngineWebFile)
        .Field("IsKeepCodeEngineWebFile", &SettingAsset::IsKeepCodeEngineWebFile)
        .Field("AdIds", &SettingAsset::AdIds)
        .Field("ConsolePositions", &SettingAsset::ConsolePositions)
        .Field("PrivacyPageEnglish", &SettingAsset::PrivacyPageEnglish)
        .Field("PrivacyPageChinese", &SettingAsset::PrivacyPageChinese)
        .Field("DeveloperPassword", &SettingAsset::DeveloperPassword)
        .Field("VideoChannelUrl", &SettingAsset::VideoChannelUrl)
        .Field("AwardPage", &SettingAsset::AwardPage)
        .Field("DeveloperPageAndroid", &SettingAsset::DeveloperPageAndroid)
        .Field("DeveloperPageIos", &SettingAsset::DeveloperPageIos)
        .Field("DeveloperPageIosEducation", &SettingAsset::DeveloperPageIosEducation)
        .Field("RedeemServer", &SettingAsset::RedeemServer)
        .Field("PromotionServer", &SettingAsset::PromotionServer)
        .Field("ReportServer", &SettingAsset::ReportServer)
        .Field("ManagementServer", &SettingAsset::ManagementServer)
        .Field("PromoInfoServer", &SettingAsset::PromoInfoServer)
        .Field("DownloadTestServer", &SettingAsset::DownloadTestServer);
}

std::shared_ptr<SettingAsset> SettingAsset::Decode(const AssetEntry& entry) {
    auto settings = std::make_shared<SettingAsset>();
    // The object already holds the header's initial values, such as IsNeedHotFix = true, when
    // reading begins. Nothing is caught here, so an exception reaches the caller and no
    // half-filled object is returned.
    Codec<SettingAsset>::Read(entry.ReadJson(), *settings, {});
    return settings;
}

std::string SettingAsset::GetBaseUrl() const {
    // BaseUrl "a", RootFolder "b" and BuildTime "c" give "a/b/c/". The slashes are fixed, so a
    // BaseUrl that already ends in one yields two in a row.
    return fmt::format("{}/{}/{}/", BaseUrl, RootFolder, BuildTime);
}

std::string SettingAsset::GetCopyRightString() const {
    // The codes do not run in numeric order: the first line takes 6, 3, 2 and the second 1, 4, 5.
    // Empty codes still leave their spaces and the line break.
    return fmt::format("{} {} {}\n{} {} {}", code6, code3, code2, code1, code4, code5);
}

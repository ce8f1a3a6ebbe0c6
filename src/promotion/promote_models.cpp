/*
 * Lists, for each request, reply and data model of the promotion client, the fields that are
 * exchanged and the name each goes by. Every Describe pairs a quoted name with a member pointer,
 * and the reports code relies on such a description when it passes a filled model to ToJson. The
 * quoted names are the outside contract: a C++ member can be renamed freely as long as its string
 * stays the same.
 */
#include "promotion/promote_models.h"

namespace MoreGame {

void MoreGameEntryDataRequestModel::Describe(Type<MoreGameEntryDataRequestModel>& type) {
    using T = MoreGameEntryDataRequestModel;
    type.Field("channel", &T::channel).Field("appId", &T::appId).Field("language", &T::language);
}

// PreloadImages fetches both icon addresses of each game, the high one first.
void MoreGameEntryData::Describe(Type<MoreGameEntryData>& type) {
    using T = MoreGameEntryData;
    type.Field("markType", &T::markType)
        .Field("roundAngle", &T::roundAngle)
        .Field("highIconUrl", &T::highIconUrl)
        .Field("lowIconUrl", &T::lowIconUrl)
        .Field("appLaunchUrl", &T::appLaunchUrl)
        .Field("appName", &T::appName);
}

void MoreGameEntryDataList::Describe(Type<MoreGameEntryDataList>& type) {
    type.Field("appInfo", &MoreGameEntryDataList::appInfo);
}

void MoreGameEntryDataResponseModel::Describe(Type<MoreGameEntryDataResponseModel>& type) {
    using T = MoreGameEntryDataResponseModel;
    type.Field("act", &T::act).Field("msg", &T::msg).Field("data", &T::data);
}

// Has landOrPort and launchTime, which the more-games page request lacks.
void InterstitialRequestModel::Describe(Type<InterstitialRequestModel>& type) {
    using T = InterstitialRequestModel;
    type.Field("appId", &T::appId)
        .Field("channel", &T::channel)
        .Field("deviceType", &T::deviceType)
        .Field("landOrPort", &T::landOrPort)
        .Field("language", &T::language)
        .Field("udid", &T::udid)
        .Field("launchTime", &T::launchTime)
        .Field("installList", &T::installList);
}

// Both ReportAd functions fill this model. Queued reports are stored as finished JSON, so those
// saved before a change to this list are still sent with the old fields.
void ReportRequestModel::Describe(Type<ReportRequestModel>& type) {
    using T = ReportRequestModel;
    type.Field("udid", &T::udid)
        .Field("appId", &T::appId)
        .Field("promoteAppId", &T::promoteAppId)
        .Field("deviceType", &T::deviceType)
        .Field("channel", &T::channel)
        .Field("version", &T::version)
        .Field("actionType", &T::actionType)
        .Field("adSource", &T::adSource)
        .Field("adShowType", &T::adShowType)
        .Field("entranceSource", &T::entranceSource)
        .Field("pictureId", &T::pictureId)
        .Field("videoName", &T::videoName)
        .Field("videoId", &T::videoId)
        .Field("pictureName", &T::pictureName)
        .Field("adLocation", &T::adLocation)
        .Field("localTime", &T::localTime)
        .Field("localTimeZone", &T::localTimeZone);
}

// Carries only act and msg, without the data field that the two more-games replies have.
void ReportResponseModel::Describe(Type<ReportResponseModel>& type) {
    type.Field("act", &ReportResponseModel::act).Field("msg", &ReportResponseModel::msg);
}

// CachedDisplay turns these items into display models: icon and banPic are picture addresses, and
// appId ends up as the package name. It does not read isNew or linkType.
void MoreGameBaseItem::Describe(Type<MoreGameBaseItem>& type) {
    using T = MoreGameBaseItem;
    type.Field("desc", &T::desc)
        .Field("appName", &T::appName)
        .Field("icon", &T::icon)
        .Field("banPic", &T::banPic)
        .Field("launchUrl", &T::launchUrl)
        .Field("link", &T::link)
        .Field("appId", &T::appId)
        .Field("isNew", &T::isNew)
        .Field("linkType", &T::linkType);
}

// appBannerData feeds GetBanners, while appTableData feeds GetTables and the random choice in
// GetTexAction.
void MoreGameDataModel::Describe(Type<MoreGameDataModel>& type) {
    using T = MoreGameDataModel;
    // The spelling of "bannerRolliInterval" is part of the name, so correcting it here alone would
    // stop the field from matching data that uses it.
    type.Field("ifMoreGameOpen", &T::ifMoreGameOpen)
        .Field("bannerRolliInterval", &T::bannerRolliInterval)
        .Field("jumpOutTime", &T::jumpOutTime)
        .Field("appBannerData", &T::appBannerData)
        .Field("appTableData", &T::appTableData);
}

// Extends the three fields of the entry request with the device type, the udid and the install
// list.
void MoreGameRequestModel::Describe(Type<MoreGameRequestModel>& type) {
    using T = MoreGameRequestModel;
    type.Field("channel", &T::channel)
        .Field("appId", &T::appId)
        .Field("language", &T::language)
        .Field("deviceType", &T::deviceType)
        .Field("udid", &T::udid)
        .Field("installList", &T::installList);
}

void MoreGameResponseModel::Describe(Type<MoreGameResponseModel>& type) {
    type.Field("act", &MoreGameResponseModel::act)
        .Field("msg", &MoreGameResponseModel::msg)
        .Field("data", &MoreGameResponseModel::data);
}

void InterstitialImageModel::Describe(Type<InterstitialImageModel>& type) {
    type.Field("portraitUrl", &InterstitialImageModel::portraitUrl)
        .Field("landscapeUrl", &InterstitialImageModel::landscapeUrl);
}

}  // namespace MoreGame

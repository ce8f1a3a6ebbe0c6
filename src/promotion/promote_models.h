#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/type.h"

class Texture;

// The records that travel to and from the promotion servers. Their fields are written in this order.

namespace MoreGame {

struct MoreGameEntryDataRequestModel {
    static void Describe(Type<MoreGameEntryDataRequestModel>& type);

    std::string channel;
    std::string appId;
    std::string language;
};

/// One promoted game of the more-games button.
struct MoreGameEntryData {
    static void Describe(Type<MoreGameEntryData>& type);

    std::string markType;
    int roundAngle = 0;
    std::string highIconUrl;
    std::string lowIconUrl;
    std::string appLaunchUrl;
    std::string appName;
};

struct MoreGameEntryDataList {
    static void Describe(Type<MoreGameEntryDataList>& type);

    std::vector<MoreGameEntryData> appInfo;
};

struct MoreGameEntryDataResponseModel {
    static void Describe(Type<MoreGameEntryDataResponseModel>& type);

    int act = 0;
    std::string msg;
    MoreGameEntryDataList data;
};

struct InterstitialRequestModel {
    static void Describe(Type<InterstitialRequestModel>& type);

    std::string appId;
    std::string channel;
    std::string deviceType;
    std::string landOrPort;
    std::string language;
    std::string udid;
    std::string launchTime;
    std::vector<std::string> installList;
};

struct PicMaterialModel {
    std::string pic;
};

struct VidMaterialModel {
    std::string vid;
    std::string name;
    /// The picture behind the video's end card.
    std::string pic;
    std::string desc;
};

/// An interstitial offer as the client keeps it, with the state of its video's download tries.
struct InterstitialDataModel {
    std::string appLink;
    std::string appName;
    std::string appId;
    PicMaterialModel materialsPic;
    VidMaterialModel materialsVid;
    bool isRecycled = false;
    int triedCount = 0;
    bool willDrop = false;
    std::string materialType;
    std::string icon;
    std::string linkType;
    std::string appLaunchUrl;
    float videoJumpDelay = 0;
    bool isVideoSkip = false;
};

/// One event that the surfaces report.
struct ReportRequestModel {
    static void Describe(Type<ReportRequestModel>& type);

    std::string udid;
    std::string appId;
    std::string promoteAppId;
    std::string deviceType;
    std::string channel;
    std::string version;
    std::string actionType;
    std::string adSource;
    std::string adShowType;
    std::string entranceSource;
    std::string pictureId;
    std::string videoName;
    std::string videoId;
    std::string pictureName;
    std::string adLocation;
    std::string localTime;
    std::string localTimeZone;
};

/// The report server's answer, which nobody reads.
struct ReportResponseModel {
    static void Describe(Type<ReportResponseModel>& type);

    int act = 0;
    std::string msg;
};

/// One game of the more-games page.
struct MoreGameBaseItem {
    static void Describe(Type<MoreGameBaseItem>& type);

    std::string desc;
    std::string appName;
    std::string icon;
    std::string banPic;
    std::string launchUrl;
    std::string link;
    std::string appId;
    std::string isNew;
    std::string linkType;
};

/// The data of the more-games page.
struct MoreGameDataModel {
    static void Describe(Type<MoreGameDataModel>& type);

    bool ifMoreGameOpen = false;
    int bannerRolliInterval = 0;
    int jumpOutTime = 0;
    std::vector<MoreGameBaseItem> appBannerData;
    std::vector<MoreGameBaseItem> appTableData;
};

// The older request of the more-games page, and the pictures of an offer for each orientation. No server of this
// game speaks them any more.

struct MoreGameRequestModel {
    static void Describe(Type<MoreGameRequestModel>& type);

    std::string channel;
    std::string appId;
    std::string language;
    std::string deviceType;
    std::string udid;
    std::vector<std::string> installList;
};

struct MoreGameResponseModel {
    static void Describe(Type<MoreGameResponseModel>& type);

    int act = 0;
    std::string msg;
    MoreGameDataModel data;
};

struct InterstitialImageModel {
    static void Describe(Type<InterstitialImageModel>& type);

    std::string portraitUrl;
    std::string landscapeUrl;
};

/// What a surface shows of a promoted game.
struct DisplayModel {
    std::string desc;
    std::shared_ptr<Texture> icon;
    std::string iconUrl;
    std::shared_ptr<Texture> banner;
    std::shared_ptr<Texture> interstitial;
    /// The last part of the picture's address.
    std::string textureId;
    std::string launchUrl;
    std::string link;
    std::string appName;
    std::string packageName;
    std::string buttonText;
    bool isNew = false;
    std::string markType;
    int roundAngle = 0;
};

/// What an own interstitial shows.
struct DisplayInterstitialModel {
    std::string videoUrl;
    float duration = 0;
    float videoSkipDelay = 0;
    std::string gameIconUrl;
    std::string gameName;
    std::string gameDesc;
    bool isShowSkip = false;
    std::string bgUrl;
    std::string appLink;
    std::string packageName;
    std::string pictureId;
    std::string pictureName;
    std::string videoName;
    std::string videoId;
};

}  // namespace MoreGame

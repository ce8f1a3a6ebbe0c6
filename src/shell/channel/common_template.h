#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/type.h"

/// Who the product is on one distribution channel (content/tables/channels.yaml).
struct CommonTemplate {
    using Keys = std::vector<std::string>;

    static void Describe(Type<CommonTemplate>& type);

    /// The record whose key is the keys joined by ":", as in `Tem({QVUtils::GetChannelName()})`. Null when there is
    /// none.
    static const CommonTemplate* Tem(const Keys& keys);
    /// The records whose keys begin with these.
    static std::vector<const CommonTemplate*> Lis(const Keys& keys);
    static const std::map<std::string, CommonTemplate>& Dic();

    std::string key;
    std::string URL_LIKE_US;
    std::string URL_FOR_PARENTS;
    std::string FACEBOOK_APPID;
    std::string FACEBOOK_SHARE;
    std::string SAVETO_ALBUM_FOLDER;
    std::string PACKAGE_NAME;
    std::string DESCRIPTION_NAME;
    std::string THIS_APP_ID;
    std::string THIS_APP_STORE_URL;
    std::string THIS_APP_STORE_URL_LONG;
    /// Address|subject
    std::string EMAIL_FEEDBACK;
    /// |Subject|body|
    std::string EMAIL_SHARE;
    std::string RATE_TITLE;
    std::string RATE_MESSAGE;
    std::string RATE_URL;
    bool RATE_NEW_VERSION_RATE_AGAIN = false;
    std::string URL_MOREGAME_DEF;
};

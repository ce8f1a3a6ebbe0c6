#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/ui/text/text_style.h"
#include "foundation/settings/setting_asset.h"

struct WordPair {
    std::string key;
    std::string en;
    std::string zh;
};

/// The fixed texts of the interface (content/text/words.txt), in English or Chinese as the channel wants.
class I18N {
public:
    /// Logs an error and answers an empty text for an unknown key.
    static std::string Get(const std::string& key);
    /// For a `Text`'s `style.font`. The bold weight stands for the resource "Font/SourceHanSansSC-Bold" and the regular
    /// one for "Font/simhei"; either serves both languages.
    static FontWeight Font(bool isBold);
    /// As of the last `Get` or `Font`.
    static bool isChinese();

    /// The settings' promoted games, by lower-cased key.
    static const std::map<std::string, keyValuePair>& mPromoteGamesDic();
    /// One of those whose key mentions the current channel.
    static std::optional<keyValuePair> GetRandomPromoteGame();
};

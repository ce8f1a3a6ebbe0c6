/*
 * Builds a record for each channel in the channels table and finds records by key. `Tem` and `Lis`
 * both go through the map that `Dic` keeps for the run, and the pointers they hand out point into
 * it, so they last no longer than that map.
 */
#include "shell/channel/common_template.h"

#include "engine/assets/assets.h"
#include "engine/assets/plain_assets.h"
#include "engine/core/text.h"
#include "engine/scene/per_run.h"

namespace {

/// Lays a channel's own fields over its pattern's, then spells out each "<FIELD>".
CommonTemplate MakeRecord(const Value& table, const std::string& key, const Value& own) {
    // Later layers overwrite earlier ones: the defaults, the key, the pattern, then the channel's
    // own fields.
    Value fields = table["defaults"];
    fields.Set("key", key);
    for (const Value* layer : {&table["patterns"][own["pattern"].AsText()], &own}) {
        for (const auto& [name, value] : layer->AsMap()) fields.Set(name, value);
    }
    // The pattern's name has done its work, and with it gone a text cannot refer to it as a
    // placeholder.
    fields.Erase("pattern");
    // With the key "A", a text "app_<key>" becomes "app_A". Values go in as they stand at that
    // moment: a field already spelled out goes in finished, while a marker brought in by another
    // is replaced only if its name is still to come in the inner loop. Values that are not text
    // are skipped here but can still be put into a text.
    for (auto& [name, value] : fields.AsMap()) {
        if (!value.IsText()) continue;
        for (const auto& [otherName, other] : fields.AsMap()) {
            value = text::Replace(value.AsText(), "<" + otherName + ">", other.ToText());
        }
    }
    CommonTemplate record;
    Codec<CommonTemplate>::Read(fields, record, {});
    return record;
}

// Without the table the map stays empty, so `Tem` finds nothing and `Lis` returns an empty list.
std::map<std::string, CommonTemplate> LoadRecords() {
    std::map<std::string, CommonTemplate> records;
    if (const auto table = assets::Load<DataAsset>("tables/channels")) {
        for (const auto& [key, own] : table->data["channels"].AsMap()) records[key] = MakeRecord(table->data, key, own);
    }
    return records;
}

}  // namespace

void CommonTemplate::Describe(Type<CommonTemplate>& type) {
    type.Field("key", &CommonTemplate::key)
        .Field("URL_LIKE_US", &CommonTemplate::URL_LIKE_US)
        .Field("URL_FOR_PARENTS", &CommonTemplate::URL_FOR_PARENTS)
        .Field("FACEBOOK_APPID", &CommonTemplate::FACEBOOK_APPID)
        .Field("FACEBOOK_SHARE", &CommonTemplate::FACEBOOK_SHARE)
        .Field("SAVETO_ALBUM_FOLDER", &CommonTemplate::SAVETO_ALBUM_FOLDER)
        .Field("PACKAGE_NAME", &CommonTemplate::PACKAGE_NAME)
        .Field("DESCRIPTION_NAME", &CommonTemplate::DESCRIPTION_NAME)
        .Field("THIS_APP_ID", &CommonTemplate::THIS_APP_ID)
        .Field("THIS_APP_STORE_URL", &CommonTemplate::THIS_APP_STORE_URL)
        .Field("THIS_APP_STORE_URL_LONG", &CommonTemplate::THIS_APP_STORE_URL_LONG)
        .Field("EMAIL_FEEDBACK", &CommonTemplate::EMAIL_FEEDBACK)
        .Field("EMAIL_SHARE", &CommonTemplate::EMAIL_SHARE)
        .Field("RATE_TITLE", &CommonTemplate::RATE_TITLE)
        .Field("RATE_MESSAGE", &CommonTemplate::RATE_MESSAGE)
        .Field("RATE_URL", &CommonTemplate::RATE_URL)
        .Field("RATE_NEW_VERSION_RATE_AGAIN", &CommonTemplate::RATE_NEW_VERSION_RATE_AGAIN)
        .Field("URL_MOREGAME_DEF", &CommonTemplate::URL_MOREGAME_DEF);
}

const CommonTemplate* CommonTemplate::Tem(const Keys& keys) {
    const auto found = Dic().find(text::Join(keys, ":"));
    return found == Dic().end() ? nullptr : &found->second;
}

std::vector<const CommonTemplate*> CommonTemplate::Lis(const Keys& keys) {
    const std::string prefix = keys.empty() ? "" : text::Join(keys, ":") + ":";
    std::vector<const CommonTemplate*> matches;
    for (const auto& [key, record] : Dic()) {
        // The colon added to the key makes only whole parts match: "A" finds "A" and "A:B" but not
        // "AB". Without keys the prefix is empty and every record matches.
        if ((key + ":").starts_with(prefix)) matches.push_back(&record);
    }
    return matches;
}

const std::map<std::string, CommonTemplate>& CommonTemplate::Dic() {
    // The package is the run's.
    static PerRun<std::map<std::string, CommonTemplate>> records(LoadRecords);
    return records;
}

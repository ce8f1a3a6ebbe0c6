/*
 * Looks up interface texts by key in a table parsed from the "words" asset and kept for the run,
 * and picks a promoted game for the channel. Get and Font ask the channel for the language on each
 * call and leave it in currentLanguage, which isChinese reads; Get therefore refreshes it before
 * choosing a side of the pair.
 */
#include "shell/i18n.h"

#include "engine/assets/assets.h"
#include "engine/assets/plain_assets.h"
#include "engine/core/rng.h"
#include "engine/core/text.h"
#include "engine/scene/per_run.h"
#include "foundation/settings/setting_reader.h"
#include "shell/native/qv_channel_utils.h"
#include "shell/native/qv_utils.h"

namespace {

using Words = std::map<std::string, WordPair>;

PerRun<std::optional<SystemLanguage>> currentLanguage;

void CheckLanguage() {
    currentLanguage = YUVEX::QVChannelUtils::GetLanguageByChannel();
}

void AddLine(Words& words, const std::string& line) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos || line.starts_with('#')) return;
    const std::string key = line.substr(0, equals);
    // An entry is a single line, so a break inside a text is written as a backslash and an n, and
    // restored here. "ok=Yes|||好" gives the key "ok", the English "Yes" and the Chinese "好".
    const std::vector<std::string> texts = text::Split(text::Replace(line.substr(equals + 1), "\\n", "\n"), "|||");
    if (texts.size() < 2) {
        logs::Error("words: {} needs a text in both languages", key);
    } else if (!words.try_emplace(key, WordPair{key, texts[0], texts[1]}).second) {
        // The first entry stays, because try_emplace leaves an existing key untouched.
        logs::Error("words: {} is there twice", key);
    }
}

Words LoadWords() {
    Words words;
    if (const auto source = assets::Load<TextAsset>("words")) {
        for (const std::string& line : text::Split(text::Replace(source->text, "\r\n", "\n"), "\n"))
            AddLine(words, line);
    }
    return words;
}

}  // namespace

std::string I18N::Get(const std::string& key) {
    // The resources are the run's.
    static PerRun<Words> words(LoadWords);
    CheckLanguage();
    const auto found = words->find(key);
    if (found == words->end()) {
        logs::Error("No text for :{}", key);
        return "";
    }
    return isChinese() ? found->second.zh : found->second.en;
}

FontWeight I18N::Font(bool isBold) {
    CheckLanguage();
    return isBold ? FontWeight::Bold : FontWeight::Regular;
}

bool I18N::isChinese() {
    // Asks the channel only when no earlier call has stored a language.
    if (!*currentLanguage) CheckLanguage();
    return *currentLanguage == SystemLanguage::Chinese;
}

const std::map<std::string, keyValuePair>& I18N::mPromoteGamesDic() {
    static PerRun<std::map<std::string, keyValuePair>> games;
    // Filled on first use; of keys that differ only in case, the later game wins.
    if (games->empty()) {
        for (const keyValuePair& game : SettingReader::AssetObject()->PromoteGames) {
            (*games)[text::Lower(game.key)] = game;
        }
    }
    return games;
}

std::optional<keyValuePair> I18N::GetRandomPromoteGame() {
    const std::string channel = text::Lower(QVUtils::GetChannelName());
    std::vector<keyValuePair> matches;
    for (const auto& [key, game] : mPromoteGamesDic()) {
        // The key must contain the channel, not the reverse: channel "shop" matches the key
        // "shop_cn".
        if (text::Contains(key, channel)) matches.push_back(game);
    }
    if (matches.empty()) return std::nullopt;
    return rng::Pick(matches);
}

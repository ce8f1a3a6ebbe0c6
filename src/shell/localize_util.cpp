/*
 * Works out the language name once and keeps it in currentLanguage, where an empty string means
 * not yet determined. SetLanuage goes through the settings asset, GetLanguage calls it on first
 * need, and IsChinese compares the lower-case result.
 */
#include "shell/localize_util.h"

#include "engine/core/text.h"
#include "foundation/settings/setting_reader.h"
#include "shell/native/qv_channel_utils.h"

namespace ZQLibraryEngineContainerCore::ContainerCoreMain::Runtime::I18N {

void LocalizeUtil::SetLanuage() {
    SettingReader::AssetObject()->Language = YUVEX::QVChannelUtils::GetLanguageByChannel();
    // Read back, so that a build's settings file has the last word.
    currentLanguage = text::Lower(NameOf(SettingReader::AssetObject()->Language));
}

const std::string& LocalizeUtil::GetLanguage() {
    if (currentLanguage->empty()) SetLanuage();
    return currentLanguage;
}

bool LocalizeUtil::IsChinese() {
    return GetLanguage() == NativeAction::LANGUAGE_CHINESE;
}

}  // namespace ZQLibraryEngineContainerCore::ContainerCoreMain::Runtime::I18N

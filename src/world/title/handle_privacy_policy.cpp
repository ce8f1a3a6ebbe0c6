/*
 * Plays the click sound and opens the privacy page from the settings: the Chinese one when the
 * channel's language is Chinese, the English one otherwise.
 */
#include "world/title/handle_privacy_policy.h"

#include "foundation/settings/setting_reader.h"
#include "shell/native/qv_channel_utils.h"
#include "shell/native/qv_utils.h"
#include "world/audio/sound_controller.h"

void HandlePrivacyPolicy::Describe(Type<HandlePrivacyPolicy>& type) {
    type.Action("ShowPrivacyPolicy", &HandlePrivacyPolicy::ShowPrivacyPolicy);
}

void HandlePrivacyPolicy::ShowPrivacyPolicy() {
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    const auto settings = SettingReader::AssetObject();
    // The sound has played by now, so without settings the click is heard but opens nothing.
    if (!settings) return;
    const bool isChinese = YUVEX::QVChannelUtils::GetLanguageByChannel() == SystemLanguage::Chinese;
    QVUtils::OpenURL(isChinese ? settings->PrivacyPageChinese : settings->PrivacyPageEnglish, true);
}

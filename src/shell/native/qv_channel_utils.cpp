/*
 * Sends each question to the host as an action number and a text, and turns a missing or unknown
 * answer into a default instead of an error.
 */
#include "shell/native/qv_channel_utils.h"

#include "engine/core/text.h"
#include "engine/platform/desktop.h"
#include "host/host.h"
#include "promotion/promote_manager.h"

namespace YUVEX {

std::optional<std::string> QVChannelUtils::CallAction_RetStr(int actiontype, std::string_view param) {
    return host::Ask(actiontype, param);
}

bool QVChannelUtils::CallAction_RetBool(int actiontype) {
    return CallAction_RetStr(actiontype) == ACTION_RESULT_YES;
}

bool QVChannelUtils::IsAllowMoreGame() {
    const MoreGame::PromoteManager* client = MoreGame::PromoteManager::Instance();
    return client && client->isMoreGameEnabled();
}

int QVChannelUtils::GetNotchWidth() {
    // An answer that is missing or no number gives a width of 0.
    return text::ToInt(CallAction_RetStr(CHANNEL_NOTCH_WIDTH).value_or("")).value_or(0);
}

SystemLanguage QVChannelUtils::GetLanguageByChannel() {
    const std::optional<std::string> answer = CallAction_RetStr(CHANNEL_LANGUAGE);
    // A missing answer equals neither language text, so the device decides then, as it does for an
    // unknown text; "zh" gives Chinese.
    const bool chinese = answer == LANGUAGE_CHINESE || (answer != LANGUAGE_ENGLISH && desktop::Language() == "zh");
    return chinese ? SystemLanguage::Chinese : SystemLanguage::English;
}

}  // namespace YUVEX

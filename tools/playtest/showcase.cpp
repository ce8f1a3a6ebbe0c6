#include "playtest/showcase.h"

#include "engine/core/logs.h"
#include "shell/native/qv_utils.h"

namespace {

void LogAnswer(int tag, const std::string& answer) {
    logs::Info("The answer to question {} is {}", tag, answer);
}

}  // namespace

const std::vector<Exhibit>& Showcase() {
    static const std::vector<Exhibit> exhibits = {
        // The host's screens
        {"privacy", "", [](auto&) { QVUtils::OpenURL("about:privacy", true); }},
        {"terms", "", [](auto&) { QVUtils::OpenURL("about:terms", true); }},
        {"parents", "", [](auto&) { QVUtils::ShowForParentDialog("", "about:parents"); }},
        {"videos", "", [](auto&) { QVUtils::OpenURL("about:videos"); }},
        {"link", "ADDRESS", [](auto& address) { QVUtils::OpenURL(address); }},
        {"mail", "TO|SUBJECT|TEXT", [](auto& fields) { QVUtils::SendEMail(fields); }},
        {"message", "TITLE|TEXT", [](auto& words) { QVUtils::ShowMessageBox(words); }},
        {"question", "TITLE|TEXT", [](auto& words) { QVUtils::ShowMessageBoxYesNo(words, 1, LogAnswer); }},
        {"exit", "", [](auto&) { QVUtils::CallAction_Void(QVUtils::ACTION_VOID_CONFIRM_QUIT); }},
        {"interlude", "[KEY]", [](auto& key) { QVUtils::PlayGetFreeRewardVideo(key); }},
    };
    return exhibits;
}

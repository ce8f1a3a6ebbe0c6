#include "playtest/showcase.h"

#include "engine/core/logs.h"
#include "promotion/promote_ui_manager.h"
#include "shell/native/qv_utils.h"

namespace {

void LogAnswer(int tag, const std::string& answer) {
    logs::Info("The answer to question {} is {}", tag, answer);
}

/// The offer that the promotion server holds, or else one of this picture.
void ShowPictureInterstitial(const std::string& picture) {
    if (MoreGame::PromoteUIManager::ShowInterstitial()) return;
    MoreGame::PromoteUIManager::Open({.appLink = "about:videos", .packageName = "example", .pictureId = picture},
                                     false);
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
        // The game's own, which its promotion server's offers open
        {"interstitial", "[PICTURE]", ShowPictureInterstitial},
    };
    return exhibits;
}

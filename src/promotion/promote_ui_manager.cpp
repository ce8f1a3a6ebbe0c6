/*
 * Opens own interstitials and arbitrates between ad surfaces. ShowAds draws whether to try an own
 * offer and otherwise falls back on the host; an own offer goes from the promotion client through
 * Open into a panel template. Separately, host events set flags and trigger CheckAdStatus, which
 * counts the showing surfaces and hides or restores the big buttons. The flags, count and button
 * lists are shared by the whole namespace, and InitCallback must run for the host events to reach
 * them.
 */
#include "promotion/promote_ui_manager.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/core/logs.h"
#include "engine/core/rng.h"
#include "engine/platform/screen.h"
#include "engine/scene/per_run.h"
#include "engine/scene/template.h"
#include "promotion/embeded_more_game_script.h"
#include "promotion/g.h"
#include "promotion/interstitial_pic_panel.h"
#include "promotion/interstitial_video_panel.h"
#include "promotion/more_game_big_button.h"
#include "promotion/promote_manager.h"
#include "shell/native/qv_ad_utils.h"
#include "shell/native/qv_utils.h"

namespace MoreGame::PromoteUIManager {

namespace {

/// One call of this many tries the game's own interstitial first.
constexpr int OWN_AD_ODDS = 4;

// Set by Open and not cleared anywhere by hand: the tests of it rely on the reference turning
// false once the panel is destroyed.
Ref<Node> open;
PerRun<bool> isBannerShow = false;
PerRun<bool> isMoreGameShow = false;
PerRun<bool> isInterstitialShow = false;
PerRun<bool> isSubscribed = false;
// Plain pointers, good only right after CheckMoreGameStatus has refilled the list. The hidden
// buttons are held as Ref instead, because they may be destroyed before they are restored.
std::vector<MoreGameBigButton*> moregameScripts;
PerRun<std::vector<Ref<MoreGameBigButton>>> closedScripts;
PerRun<int> showCount = 0;

/// A handler of a host event: it logs, notes what shows, and counts again.
std::function<void()> Noting(const char* event, PerRun<bool>& flag, bool shows) {
    // Capturing the flag by reference works because the flags live at namespace scope and outlast
    // the handlers. The flag must be set before the recount that reads it.
    return [event, &flag, shows] {
        logs::Info("PROMOTE: {}", event);
        flag = shows;
        CheckAdStatus();
    };
}

}  // namespace

void ShowAds(int location) {
    // The own interstitial is tried only when the draw gives 0, and if it can't open, the call
    // still falls through to the host's ad.
    if (rng::Int(0, OWN_AD_ODDS) == 0 && ShowInterstitial()) return;
    YUVEX::QVAdUtils::ShowChartboost(location);
}

bool ShowInterstitial() {
    if (open) return false;
    PromoteManager* client = PromoteManager::Instance();
    if (!client || !client->isInterstitialReady()) {
        logs::Info("INTERSTITIAL: failed to show interstitial <--- Not data or cached ready");
        return false;
    }
    const std::optional<DisplayInterstitialModel> model = client->GetInterstitialDisplayModel();
    if (!model || !Open(*model, client->isIntertitialVideo())) return false;
    // The offer is given up only after its panel has opened, so a missing template leaves it in
    // place for a later try.
    client->ClearCurrentInterstitial();
    return true;
}

bool Open(const DisplayInterstitialModel& model, bool isVideo) {
    if (open) return false;
    // A video offer on a 1920 by 1080 screen gives promotion/InterstitialPanelVid_L. A square
    // screen counts as portrait, since the width must be greater.
    const std::string name = fmt::format("promotion/InterstitialPanel{}_{}", isVideo ? "Vid" : "Pic",
                                         screen::Width() > screen::Height() ? "L" : "P");
    const auto source = assets::Load<Template>(name);
    if (!source) {
        logs::Error("INTERSTITIAL: there is no {}", name);
        return false;
    }
    Node& panel = Instantiate(source);
    panel.KeepAcrossScenes();
    open = &panel;
    SendCrossPromoteMessage(CROSSPROMOTE_START);
    // The panel may carry either script; whichever is found gets the offer.
    if (auto* picture = panel.GetInChildren<InterstitialPicPanel>(true)) picture->SetData(model);
    if (auto* video = panel.GetInChildren<InterstitialVideoPanel>(true)) video->SetData(model);
    return true;
}

Ref<Node> InterstitialObject() {
    return open;
}

void InitCallback() {
    // The flag keeps a second call from adding every handler twice, which would log and recount
    // twice for each event.
    if (isSubscribed || QVUtils::GetChannelName() != ARBITRATED_CHANNEL) return;
    isSubscribed = true;
    QVUtils::OnBannerShow.Add(game_loop::RunOwner(), Noting("OnBannerShow", isBannerShow, true));
    QVUtils::OnBannerHide.Add(game_loop::RunOwner(), Noting("OnBannerHide", isBannerShow, false));
    QVUtils::OnInterstitialStart.Add(game_loop::RunOwner(), Noting("OnInterstitialStart", isInterstitialShow, true));
    QVUtils::OnInterstitialStop.Add(game_loop::RunOwner(), Noting("OnInterstitialStop", isInterstitialShow, false));
    // CheckAdStatus overwrites the flag of these two events with what it finds on screen, so they
    // serve mainly to trigger a recount.
    QVUtils::OnMoreGameShow.Add(game_loop::RunOwner(), Noting("OnMoreGameShow", isMoreGameShow, true));
    QVUtils::OnMoreGameHide.Add(game_loop::RunOwner(), Noting("OnMoreGameHide", isMoreGameShow, false));
}

void CheckMoreGameStatus() {
    moregameScripts = EmbededMoreGameScript::GetAllVisibleBigMoreGame();
    isMoreGameShow = !moregameScripts.empty();
}

void CheckAdStatus() {
    CheckMoreGameStatus();
    // All big buttons together count as one surface. With a banner and two big buttons the count
    // is 2, and both buttons are hidden. The next recount finds the banner alone, count 1, and
    // changes nothing; the buttons return only when the banner goes and the count reaches 0. This
    // gap keeps them from flickering.
    showCount = int(isMoreGameShow) + int(isBannerShow) + int(isInterstitialShow);
    logs::Info("PROMOTE: showing count = {}", *showCount);
    if (showCount > 1) {
        for (MoreGameBigButton* button : moregameScripts) {
            logs::Info("PROMOTE: close {}", button->Owner().name);
            button->Owner().SetActive(false);
            closedScripts->emplace_back(*button);
        }
    } else if (showCount <= 0 && !closedScripts->empty()) {
        // The list is emptied before the first button is shown again, so the loop walks its own
        // copy and no button is restored twice. Buttons destroyed in the meantime are skipped.
        for (const Ref<MoreGameBigButton>& button : std::exchange(*closedScripts, {})) {
            if (!button) continue;
            logs::Info("PROMOTE: open {}", button->Owner().name);
            button->Owner().SetActive(true);
        }
    }
}

bool isMoreGameCanShow() {
    const PromoteManager* client = PromoteManager::Instance();
    const bool enabled = client && client->isMoreGameEnabled();
    // Uses the count stored by the last CheckAdStatus and doesn't recount.
    if (QVUtils::GetChannelName() == ARBITRATED_CHANNEL) return enabled && showCount <= 0;
    return enabled;
}

int ShowCount() {
    return showCount;
}

std::vector<Ref<MoreGameBigButton>> ClosedButtons() {
    return closedScripts;
}

void SendCrossPromoteMessage(int action) {
    // The start action gives the text 0#$#crosspromote#$#119.
    QVUtils::Native_Callback(fmt::format("{}#$#{}#$#{}", "0", "crosspromote", action));
}

void Report(const DisplayInterstitialModel& model, const std::string& actionType, bool withVideo) {
    // Without withVideo the video's name and id are sent empty, while the picture's are sent
    // either way.
    PromoteManager::ReportAd(model.packageName, actionType, model.pictureId, G::AD_SOURCE_INNER, G::AD_SHOW_TYPE_INTER,
                             "inner", "", withVideo ? model.videoName : "", withVideo ? model.videoId : "",
                             model.pictureName);
}

}  // namespace MoreGame::PromoteUIManager

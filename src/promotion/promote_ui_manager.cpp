#include "promotion/promote_ui_manager.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/core/logs.h"
#include "engine/platform/screen.h"
#include "engine/scene/template.h"
#include "promotion/g.h"
#include "promotion/interstitial_pic_panel.h"
#include "promotion/interstitial_video_panel.h"
#include "promotion/promote_manager.h"
#include "shell/native/qv_utils.h"

namespace MoreGame::PromoteUIManager {

namespace {

Ref<Node> open;

}  // namespace

bool ShowInterstitial() {
    if (open) return false;
    PromoteManager* client = PromoteManager::Instance();
    if (!client || !client->isInterstitialReady()) {
        logs::Info("INTERSTITIAL: failed to show interstitial <--- Not data or cached ready");
        return false;
    }
    const std::optional<DisplayInterstitialModel> model = client->GetInterstitialDisplayModel();
    if (!model || !Open(*model, client->isIntertitialVideo())) return false;
    client->ClearCurrentInterstitial();
    return true;
}

bool Open(const DisplayInterstitialModel& model, bool isVideo) {
    if (open) return false;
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
    if (auto* picture = panel.GetInChildren<InterstitialPicPanel>(true)) picture->SetData(model);
    if (auto* video = panel.GetInChildren<InterstitialVideoPanel>(true)) video->SetData(model);
    return true;
}

Ref<Node> InterstitialObject() {
    return open;
}

void SendCrossPromoteMessage(int action) {
    QVUtils::Native_Callback(fmt::format("{}#$#{}#$#{}", "0", "crosspromote", action));
}

void Report(const DisplayInterstitialModel& model, const std::string& actionType, bool withVideo) {
    PromoteManager::ReportAd(model.packageName, actionType, model.pictureId, G::AD_SOURCE_INNER, G::AD_SHOW_TYPE_INTER,
                             "inner", "", withVideo ? model.videoName : "", withVideo ? model.videoId : "",
                             model.pictureName);
}

}  // namespace MoreGame::PromoteUIManager

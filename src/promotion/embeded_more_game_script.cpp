#include "promotion/embeded_more_game_script.h"

#include "engine/core/frame.h"
#include "engine/ui/canvas.h"
#include "foundation/input/event_trigger_listener.h"
#include "foundation/settings/setting_reader.h"
#include "panels/parent_control_script.h"
#include "promotion/promote_manager.h"
#include "promotion/web_image.h"
#include "shell/native/qv_utils.h"

namespace MoreGame {

namespace {

const char* TypeName(MoreGameType type) {
    return type == MoreGameType::moregame_butt_main_entry ? "moregame_butt_main_entry" : "moregame_butt_game_own";
}

}  // namespace

void EmbededMoreGameScript::Describe(Type<EmbededMoreGameScript>& type) {
    using T = EmbededMoreGameScript;
    type.Field("isEmbedded", &T::isEmbedded)
        .Field("MoreGameType", &T::moreGameType)
        .Action("OnTap", &T::OnTap)
        .Watch("mCurrentUrl", &T::mCurrentUrl)
        .Watch("isClickable", &T::isClickable);
}

void EmbededMoreGameScript::OnStart() {
    webImage = Owner().GetInChildren<WebImage>(true);
    if (webImage && !webImage->cacheImageAction) {
        webImage->cacheImageAction = [](std::shared_ptr<Texture> texture, const std::string& url, bool dispose) {
            if (PromoteManager* client = PromoteManager::Instance()) client->OnTextureFetched(texture, url, dispose);
        };
    }
    SetGameIcon();
    QVUtils::ReportMoreGameShow(TypeName(moreGameType));
    auto& listener = YUVEX::MODULE::EventTriggerListener::Get(Owner());
    listener.OnBeginDragging.Add(*this, [this](Node&, const PointerEvent&) { isDragged = true; });
}

void EmbededMoreGameScript::OnFrame() {
    const int64_t count = frame::Count();
    if (count % TAP_FRAMES == 0) isClickable = true;
    if (count % REPICK_FRAMES == 0 && webImage && PromoteManager::Instance()) SetGameIcon();
}

void EmbededMoreGameScript::SetGameIcon() {
    PromoteManager* client = PromoteManager::Instance();
    if (!client) return;
    DisplayModel model = client->GetRandomIcon(true);
    if (webImage) {
        // The icon shown before is released with this replacement.
        if (model.icon) {
            webImage->texture = std::move(model.icon);
            webImage->url.clear();
        } else if (!model.iconUrl.empty()) {
            webImage->url = model.iconUrl;
        }
        webImage->radius = static_cast<float>(model.roundAngle);
    }
    if (model.link.empty()) {
        PromoteManager::Log("MoreGame Internal open default: " + mCurrentUrl);
    } else {
        PromoteManager::Log("MoreGame Internal open: " + model.link);
        mCurrentUrl = model.link;
    }
}

void EmbededMoreGameScript::OnTap() {
    if (std::exchange(isDragged, false) || !isClickable) return;
    isClickable = false;
    if (!SettingReader::AssetObject()->IsParentControlEnable) return OnMoreGameClicked();
    // A grown-up passes the gate first; a child who cannot pass it goes nowhere.
    Canvas* canvas = Owner().Root().Get<Canvas>() ? Owner().Root().Get<Canvas>() : Canvas::Above(Owner());
    const Ref<EmbededMoreGameScript> self(*this);
    ParentControlManager::Show(
        panels::IsLandscapeScreen(),
        [self](bool passed) {
            if (passed && self) self->OnMoreGameClicked();
        },
        canvas, nullptr);
}

void EmbededMoreGameScript::OnMoreGameClicked() {
    QVUtils::ShowMoreGameDialog("", "");
    if (PromoteManager* client = PromoteManager::Instance(); client && client->IsEntryDataReady()) {
        QVUtils::ReportMoreGameClick(TypeName(moreGameType));
    }
}

}  // namespace MoreGame

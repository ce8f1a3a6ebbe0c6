/*
 * Keeps a promoted game's icon on a button and turns taps on it into the host's page of other
 * games. Starting up wires the web image and the drag listeners and picks the first icon; after
 * that the frame count drives both the next picks and the reopening for taps. A tap passes the
 * drag and repeat checks, then the parent gate if the settings enable it, and only then opens the
 * page. Helper searches list the buttons that are fully visible to a camera.
 */
#include "promotion/embeded_more_game_script.h"

#include "engine/assets/assets.h"
#include "engine/core/frame.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_rect.h"
#include "foundation/extensions/extensions.h"
#include "foundation/input/event_trigger_listener.h"
#include "foundation/settings/setting_reader.h"
#include "panels/parent_control_script.h"
#include "promotion/more_game_big_button.h"
#include "promotion/promote_manager.h"
#include "promotion/web_image.h"
#include "shell/native/qv_utils.h"

namespace MoreGame {

namespace {

const char* TypeName(MoreGameType type) {
    return type == MoreGameType::moregame_butt_main_entry ? "moregame_butt_main_entry" : "moregame_butt_game_own";
}

// Collects the components in the scenes and drops those whose node has no UiRect or is not wholly
// visible. A null camera stands for the main one.
template <class T>
std::vector<T*> AllVisible(const Camera* camera) {
    if (!camera) camera = Camera::Main();
    std::vector<T*> visible = scenes::FindAll<T>();
    std::erase_if(visible, [camera](T* each) {
        const auto* rect = each->Owner().template Get<UiRect>();
        return !rect || !ContainerCoreMain::Extensions::IsFullyVisibleFrom(*rect, camera);
    });
    return visible;
}

}  // namespace

void EmbededMoreGameScript::Describe(Type<EmbededMoreGameScript>& type) {
    using T = EmbededMoreGameScript;
    type.Field("isEmbedded", &T::isEmbedded)
        .Field("MoreGameType", &T::moreGameType)
        .Field("IsShowAdCornerMark", &T::IsShowAdCornerMark)
        .Field("CornerSizeScale", &T::CornerSizeScale)
        .Action("OnTap", &T::OnTap)
        .Watch("mCurrentUrl", &T::mCurrentUrl)
        .Watch("isClickable", &T::isClickable);
}

void EmbededMoreGameScript::OnStart() {
    webImage = Owner().GetInChildren<WebImage>(true);
    // An action already set on the web image is kept. The manager is looked up when a texture
    // arrives, so the handler also copes with there being none by then.
    if (webImage && !webImage->cacheImageAction) {
        webImage->cacheImageAction = [](std::shared_ptr<Texture> texture, const std::string& url, bool dispose) {
            if (PromoteManager* client = PromoteManager::Instance()) client->OnTextureFetched(texture, url, dispose);
        };
    }
    SetGameIcon();
    QVUtils::ReportMoreGameShow(TypeName(moreGameType));
    auto& listener = YUVEX::MODULE::EventTriggerListener::Get(Owner());
    // Each press starts undragged: a drag released off the button has no click to clear it.
    listener.OnDown.Add(*this, [this](Node&, const PointerEvent&) { isDragged = false; });
    listener.OnBeginDragging.Add(*this, [this](Node&, const PointerEvent&) { isDragged = true; });
    // Marks the icon even when SetGameIcon found no manager or its model asked for no mark.
    if (IsShowAdCornerMark) SetCornerMark(AD_MARK, AD_MARK_ROUND_ANGLE);
}

// Both steps follow the global frame count, not the time since the last tap or pick. A tap at
// frame 110 is open again at frame 120, and the icon is picked anew at 600, 1200 and so on.
void EmbededMoreGameScript::OnFrame() {
    const int64_t count = frame::Count();
    if (count % TAP_FRAMES == 0) isClickable = true;
    if (count % REPICK_FRAMES == 0 && webImage && PromoteManager::Instance()) SetGameIcon();
}

// A ready texture wins over an address, and a model with neither leaves the present picture in
// place. Without a manager nothing changes at all.
void EmbededMoreGameScript::SetGameIcon() {
    PromoteManager* client = PromoteManager::Instance();
    if (!client) return;
    DisplayModel model = client->GetRandomIcon(true);
    if (webImage) {
        // The icon shown before is released with this replacement.
        if (model.icon) {
            webImage->texture = std::move(model.icon);
            // Drops the address of an earlier pick, which does not belong to the new texture.
            webImage->url.clear();
        } else if (!model.iconUrl.empty()) {
            webImage->url = model.iconUrl;
        }
        webImage->radius = static_cast<float>(model.roundAngle);
    }
    if (IsShowAdCornerMark && model.markType == AD_MARK) SetCornerMark(AD_MARK, AD_MARK_ROUND_ANGLE);
    // An empty link leaves mCurrentUrl at the last link that was given.
    if (model.link.empty()) {
        PromoteManager::Log("MoreGame Internal open default: " + mCurrentUrl);
    } else {
        PromoteManager::Log("MoreGame Internal open: " + model.link);
        mCurrentUrl = model.link;
    }
}

// The marker node is created on the first call, as a child of the web image, and reused
// afterwards. Without a web image there is nothing to attach it to, so the call logs an error and
// ends.
void EmbededMoreGameScript::SetCornerMark(const std::string& markType, int roundAngle) {
    if (!mMarker) {
        if (!webImage) return PromoteManager::LogError("No find ad conrner mark resource!");
        Node& marker = Node::Create("AdCornerMark", &webImage->Owner());
        marker.Add<UiRect>().SetPivot({0, 0});
        mMarker = &marker.Add<RawImage>();
        // Keeps the mark from catching the pointer, so taps on it still reach the button.
        mMarker->raycastTarget = false;
    }
    const std::string picture = PromoteManager::isChinese() ? markType + "cn" : markType;
    // Loads only when the name changes, as from "ad" to "adcn" with the language, or when there is
    // no texture. A failed load leaves the texture null, so the next call tries again.
    if (!mMarker->texture || mMarkerPicture != picture) {
        const auto sprite = assets::Load<Sprite>(picture);
        mMarker->texture = sprite ? sprite->CutOut() : nullptr;
        mMarkerPicture = picture;
    }
    if (!mMarker->texture) return;
    const Vec2 icon = UiRect::Of(webImage->Owner()).Size();
    const Vec2 texture = mMarker->texture->Size();
    UiRect& rect = UiRect::Of(mMarker->Owner());
    rect.SetAnchoredPosition(-icon / 2.0f);
    // Scales the mark to a share of the icon's width and keeps its shape. For an icon 200 wide, a
    // 100 by 50 texture and a scale of 0.3, the mark is 60 by 30.
    rect.SetSize(texture * (icon.x / texture.x) * CornerSizeScale);
    mMarker->cornerRadii = Vec4(0, 0, 0, static_cast<float>(roundAngle));
}

std::vector<EmbededMoreGameScript*> EmbededMoreGameScript::GetAllVisibleScripts(const Camera* camera) {
    std::vector<EmbededMoreGameScript*> visible = AllVisible<EmbededMoreGameScript>(camera);
    std::erase_if(visible, [](const EmbededMoreGameScript* script) { return script->isEmbedded; });
    return visible;
}

std::vector<MoreGameBigButton*> EmbededMoreGameScript::GetAllVisibleBigMoreGame(const Camera* camera) {
    return AllVisible<MoreGameBigButton>(camera);
}

void EmbededMoreGameScript::OnTap() {
    // The exchange clears the drag as it rejects the tap, so a drag spoils only one click. Such a
    // tap returns before isClickable is used up.
    if (std::exchange(isDragged, false) || !isClickable) return;
    isClickable = false;
    if (!SettingReader::AssetObject()->IsParentControlEnable) return OnMoreGameClicked();
    // A grown-up passes the gate first; a child who cannot pass it goes nowhere.
    Canvas* canvas = Owner().Root().Get<Canvas>() ? Owner().Root().Get<Canvas>() : Canvas::Above(Owner());
    // The answer may come after this call has returned, so the callback holds a Ref and tests it
    // before use instead of capturing this.
    const Ref<EmbededMoreGameScript> self(*this);
    ParentControlManager::Show(
        panels::IsLandscapeScreen(),
        [self](bool passed) {
            if (passed && self) self->OnMoreGameClicked();
        },
        canvas, nullptr);
}

// The page opens in either case, but the click is reported only when a manager exists and its
// entry data is ready.
void EmbededMoreGameScript::OnMoreGameClicked() {
    QVUtils::ShowMoreGameDialog("", "");
    if (PromoteManager* client = PromoteManager::Instance(); client && client->IsEntryDataReady()) {
        QVUtils::ReportMoreGameClick(TypeName(moreGameType));
    }
}

}  // namespace MoreGame

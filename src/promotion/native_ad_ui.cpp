/*
 * Runs a page with two independent parts: a list of games fetched from the server and one advert
 * handed over by the host. On start two routines run side by side, one filling the list and one
 * holding back the close button. The advert part stays hidden until ShowNativeAd accepts a record,
 * which then loads the picture in the background, adds to the day's count and reports the showing.
 * nativeAdId keeps that advert's id for the two install buttons.
 */
#include "promotion/native_ad_ui.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/core/logs.h"
#include "engine/core/prefs.h"
#include "engine/core/rng.h"
#include "engine/core/text.h"
#include "engine/core/wallclock.h"
#include "engine/net/http_fetch.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "promotion/g.h"
#include "promotion/promote_manager.h"
#include "promotion/promote_requests.h"
#include "promotion/promotion_game.h"
#include "shell/native/qv_utils.h"

namespace {

// Places of the fields in a record split at '#': "7#x#Fun#pic#Game" gives id 7, description Fun,
// picture pic and title Game. TITLE has to stay last, as ShowNativeAd derives the least number of
// fields from it.
enum AdField { ID, UNUSED, DESCRIPTION, PICTURE, TITLE };

// The local date is part of the key, so a new day counts from 0 without a reset.
std::string TodaysKey() {
    const LocalTime today = wallclock::ToLocal(wallclock::Now());
    return fmt::format("{}{:04}-{:02}-{:02}", NativeAdUI::OppoNativeAdDailyDisplayCount, today.year, today.month,
                       today.day);
}

HttpRequest PictureRequest(const std::string& url) {
    HttpRequest request{.url = url, .timeout = NativeAdUI::IMAGE_TIMEOUT_SECONDS, .maxRedirects = 1};
    // Asks for the bytes as they are, with no compression on top of the picture's own format.
    request.headers["Accept-Encoding"] = "identity";
    request.maxBodyBytes = YUVEX::CommonRequests::MAX_REPLY_BYTES;
    return request;
}

void SetText(Text* text, const std::string& words) {
    if (text) text->text = words;
}

}  // namespace

void NativeAdUI::Describe(Type<NativeAdUI>& type) {
    using T = NativeAdUI;
    type.Field("templateListItem", &T::templateListItem)
        .Field("listRoot", &T::listRoot)
        .Field("btnClose", &T::btnClose)
        .Field("btnMore", &T::btnMore)
        .Field("btnNavigateToRandomGame", &T::btnNavigateToRandomGame)
        .Field("bottom", &T::bottom)
        .Field("textTitle", &T::textTitle)
        .Field("textInstallButton", &T::textInstallButton)
        .Field("textDesc", &T::textDesc)
        .Field("rawImage", &T::rawImage)
        .Action("OnClickClose", &T::OnClickClose)
        .Action("OnClickMore", &T::OnClickMore)
        .Action("OnClickNavigateToRandomGame", &T::OnClickNavigateToRandomGame)
        .Action("OnClickInstall", &T::OnClickInstall)
        .Action("OnClickLargeInstall", &T::OnClickLargeInstall)
        .Watch("nativeAdId", &T::nativeAdId);
}

NativeAdUI* NativeAdUI::Create(Node* parent) {
    // A square screen counts as portrait.
    const std::string name = screen::Width() > screen::Height() ? "promotion/NativeAd_L" : "promotion/NativeAd_P";
    Node& page = Instantiate(assets::Load<Template>(name), parent);
    return &page.Require<NativeAdUI>();
}

void NativeAdUI::OnCreate() {
    Instance = this;
    if (templateListItem) templateListItem->SetActive(false);
    if (btnMore) btnMore->SetActive(true);
    if (btnNavigateToRandomGame) btnNavigateToRandomGame->SetActive(false);
    if (bottom) bottom->SetActive(false);
}

void NativeAdUI::OnStart() {
    StartRoutine(SyncPromotionGames(G::PROMO_INFO_URL(MoreGame::PromoteManager::appId())));
    DelayShow();
}

void NativeAdUI::OnDestroy() {
    // A page made before this one was destroyed has already taken Instance, and must keep it.
    if (Instance == this) Instance = nullptr;
}

void NativeAdUI::ShowNativeAd(const std::string& info) {
    if (info.empty()) return;
    std::vector<std::string> fields = text::Split(info, "#");
    // Pads a short record with empty strings so that every AdField can be read: "7#x" gets three
    // empty fields and is then refused for its missing picture.
    fields.resize(std::max<size_t>(fields.size(), TITLE + 1));
    if (fields[ID].empty() || fields[PICTURE].empty()) {
        logs::Warning("The host's advert has no id or no picture: {}", info);
        return;
    }
    if (bottom) bottom->SetActive(true);
    nativeAdId = fields[ID];
    SetText(textTitle.Get(), fields[TITLE]);
    SetText(textDesc.Get(), fields[DESCRIPTION]);
    SetText(textInstallButton.Get(), INSTALL_TEXT);
    StartRoutine(SyncAdImage(fields[PICTURE], 0));
    // Counted and reported at once, without waiting for the picture.
    AddOppoNativeAdDailyDisplayCount();
    QVUtils::ReportNativeAdShow(nativeAdId);
}

// url is taken by value because the routine outlives the caller's list of fields. From retry 0 it
// makes up to four attempts without a pause between them; a 404 ends it at once, while an
// unreadable or too narrow picture is tried again. If no attempt succeeds, the old texture stays.
Routine NativeAdUI::SyncAdImage(std::string url, int retry) {
    if (!YUVEX::CommonRequests::IsWebAddress(url)) co_return logs::Error("Not an http address: {}", url);
    for (; retry <= MAX_IMAGE_RETRIES; ++retry) {
        if (retry > 0) logs::Info("SyncAdImage Retry: {}    round:{}", url, retry);
        logs::Info("获取图片 {}", url);
        HttpFetch fetch(PictureRequest(url));
        co_await fetch;

        const HttpResponse& response = fetch.Response();
        if (!response.Succeeded()) logs::Error("{}    Error: \n{}", url, response.error);
        if (response.status == 404) co_return logs::Error("{}    Error: 404", url);
        const auto picture = response.Succeeded() ? Texture::FromFile(response.body) : nullptr;
        if (picture && picture->Width() >= MIN_IMAGE_WIDTH) {
            if (rawImage) rawImage->texture = picture;
            co_return;
        }
    }
}

void NativeAdUI::AddOppoNativeAdDailyDisplayCount() {
    prefs::SetInt(TodaysKey(), GetOppoNativeAdDailyDisplayCount() + 1);
    // Saved at once, so the count does not depend on the game closing in an orderly way.
    prefs::Save();
}

int NativeAdUI::GetOppoNativeAdDailyDisplayCount() {
    return prefs::GetInt(TodaysKey(), 0);
}

void NativeAdUI::DelayShow() {
    StartRoutine(DelayShowCloseButton());
}

Routine NativeAdUI::DelayShowCloseButton() {
    if (btnClose) btnClose->SetActive(false);
    co_await Seconds(CLOSE_DELAY_SECONDS);
    if (btnClose) btnClose->SetActive(true);
}

Routine NativeAdUI::SyncPromotionGames(std::string url) {
    const PromotionItemManager* games = PromotionItemManager::Get();
    // A list already filled is used as it is, with no new request.
    if (games && games->TotalItemCount() == 0) {
        logs::Info("访问服务器 {}", url);
        co_await YUVEX::CommonRequests::GetText(url, [](const std::string& reply) {
            // Looked up again, since the manager may have gone during the wait.
            if (PromotionItemManager* list = PromotionItemManager::Get()) list->AddReply(reply);
        });
    }
    FillList();
}

void NativeAdUI::FillList() {
    const PromotionItemManager* games = PromotionItemManager::Get();
    if (!games || !listRoot || !templateListItem) return;
    // Clears the items of an earlier filling but spares the template, which the loop below still
    // clones.
    for (const auto& child : listRoot->Children())
        if (child.get() != templateListItem.Get()) child->Destroy();
    for (int i = 0; i < games->TotalItemCount(); ++i) {
        Node& item = Clone(*templateListItem, listRoot.Get());
        item.SetActive(true);
        item.Require<PromotionGameItem>().Init(i);
    }
}

void NativeAdUI::OnClickMore() {
    // A one-way change: the first tap moves the list and puts the random-game button in place of
    // this one.
    if (btnMore) btnMore->SetActive(false);
    if (btnNavigateToRandomGame) btnNavigateToRandomGame->SetActive(true);
    if (listRoot) tween::AnchorTo(UiRect::Of(*listRoot), {0, MORE_RISE}, MORE_SECONDS).WithEase(Ease::Linear);
}

void NativeAdUI::OnClickNavigateToRandomGame() {
    // Any of the games that the page lists, the last one too.
    const PromotionItemManager* games = PromotionItemManager::Get();
    // Also keeps the range given to rng::Int from being empty.
    if (!games || games->TotalItemCount() == 0) return;
    if (const auto game = games->GetItemDataByIndex(rng::Int(0, games->TotalItemCount()))) {
        QVUtils::NavigateToMiniGame(game->GamePackageUrl);
    }
}

void NativeAdUI::OnClickInstall() {
    QVUtils::ReportNativeAdClick(nativeAdId);
}

void NativeAdUI::OnClickLargeInstall() {
    QVUtils::ReportNativeAdClick(nativeAdId);
}

void NativeAdUI::OnClickClose() {
    Owner().Destroy();
}

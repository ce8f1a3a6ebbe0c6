#include "promotion/promotion_game.h"

#include "engine/assets/assets.h"
#include "engine/core/logs.h"
#include "engine/core/rng.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "foundation/json/json_array.h"
#include "foundation/json/json_object.h"
#include "promotion/g.h"
#include "promotion/promote_manager.h"
#include "promotion/promote_requests.h"
#include "shell/native/qv_utils.h"

namespace {

/// The game is known there by its bundle id, as at the promotion server, so that only the server is a setting.
std::string Address() {
    return G::PROMO_INFO_URL(MoreGame::PromoteManager::appId());
}

/// A text member, or none when the member is missing or is not a text.
std::optional<std::string> TextMember(const JSONObject& record, const std::string& key) {
    const JSONValue* value = record.Opt(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? std::optional(*text) : std::nullopt;
}

}  // namespace

std::string PromotionGameData::ToString() const {
    return "游戏名字 " + GameName + " 游戏路径 " + GamePackageUrl + " 游戏图标 " + GameIcon;
}

void PromotionItemManager::Describe(Type<PromotionItemManager>& type) {
    type.Watch("TotalDataCount", &PromotionItemManager::TotalDataCount)
        .Watch("DownloadIconCount", &PromotionItemManager::DownloadIconCount);
}

void PromotionItemManager::Init() {
    StartRoutine(Refresh());
}

Routine PromotionItemManager::Refresh() {
    co_await Seconds(FIRST_REQUEST_SECONDS);
    co_await YUVEX::CommonRequests::GetText(Address(), [this](const std::string& reply) { AddReply(reply); });
}

int PromotionItemManager::AddReply(const std::string& reply) {
    JSONObject answer;
    try {
        answer = JSONObject(reply);
    } catch (const std::exception& error) {
        logs::Warning("The list of mini-games cannot be read: {}", error.what());
        return 0;
    }
    const JSONValue* info = answer.Opt("info");
    const auto* games = info ? std::get_if<std::shared_ptr<JSONArray>>(info) : nullptr;
    if (!games || !*games) {
        logs::Warning("The list of mini-games has no \"info\" array");
        return 0;
    }
    int added = 0;
    for (const JSONValue& element : (*games)->myArrayList) {
        const auto* record = std::get_if<std::shared_ptr<JSONObject>>(&element);
        if (!record || !*record) continue;
        const auto tag = TextMember(**record, "Tag");
        const auto icon = TextMember(**record, "FilePath");
        // A game that the host cannot be asked to open, or that has no picture, cannot be shown.
        if (!tag || tag->empty() || !icon) continue;
        AddData({.GameName = TextMember(**record, "Description").value_or(""),
                 .GamePath = TextMember(**record, "PromoUrl").value_or(""),
                 .GamePackageUrl = *tag,
                 .GameIcon = *icon});
        ++added;
    }
    return added;
}

PromotionItemManager* PromotionItemManager::Existing() {
    return scenes::Find<PromotionItemManager>();
}

std::optional<PromotionGameData> PromotionItemManager::GetItemDataByIndex(int index) const {
    if (index < 0 || index >= TotalItemCount()) return std::nullopt;
    return mItemDataList[static_cast<size_t>(index)];
}

void PromotionGameItem::Describe(Type<PromotionGameItem>& type) {
    using T = PromotionGameItem;
    type.Field("rawImage", &T::rawImage)
        .Field("textGameName", &T::textGameName)
        .Action("OnClickGameIcon", &T::OnClickGameIcon);
}

void PromotionGameItem::Init(int index) {
    itemData = PromotionItemManager::Get()->GetItemDataByIndex(index);
    if (!itemData) return;
    if (textGameName) textGameName->text = itemData->GameName;
    StartRoutine(LoadIcon());
}

Routine PromotionGameItem::LoadIcon() {
    co_await NextFrame();
    if (!itemData) co_return;
    co_await YUVEX::CommonRequests::RequestImage(itemData->GameIcon,
                                                 [this](std::shared_ptr<Texture> texture, const std::string&) {
                                                     if (rawImage) rawImage->texture = std::move(texture);
                                                     ++PromotionItemManager::Get()->DownloadIconCount;
                                                 });
}

void PromotionGameItem::OnClickGameIcon() {
    if (!itemData) return;
    logs::Info("{}", itemData->ToString());
    QVUtils::NavigateToMiniGame(itemData->GamePackageUrl);
}

void PromotionGameButton::Describe(Type<PromotionGameButton>& type) {
    type.Action("OnClickGameIcon", &PromotionGameButton::OnClickGameIcon)
        .Action("RefreshPromotionGame", &PromotionGameButton::RefreshPromotionGame);
}

void PromotionGameButton::OnCreate() {
    if (Node* icon = Owner().Find("RawImage")) {
        rawImage = icon->Get<RawImage>();
        btnNavigate = icon->Get<Button>();
    }
    if (Node* name = Owner().Find("Text")) textGameName = name->Get<Text>();
    const PromotionItemManager* games = PromotionItemManager::Existing();
    if (!games) return;
    Show(games->GetItemDataByIndex(0));
    StartRoutine(RefreshEvery());
}

Routine PromotionGameButton::RefreshEvery() {
    co_await Seconds(FIRST_REFRESH_SECONDS);
    while (true) {
        RefreshPromotionGame();
        co_await Seconds(REFRESH_SECONDS);
    }
}

void PromotionGameButton::RefreshPromotionGame() {
    if (const PromotionItemManager* games = PromotionItemManager::Existing()) {
        Show(games->GetItemDataByIndex(rng::Int(0, PLACES)));
    }
}

void PromotionGameButton::Show(std::optional<PromotionGameData> game) {
    itemData = std::move(game);
    if (textGameName) textGameName->text = itemData ? itemData->GameName : "";
    // The icon of the game before stays until this one's arrives.
    if (!itemData) {
        if (btnNavigate) btnNavigate->interactable = false;
        return;
    }
    StartRoutine(LoadIcon());
}

Routine PromotionGameButton::LoadIcon() {
    if (!itemData) co_return;
    co_await YUVEX::CommonRequests::RequestImage(itemData->GameIcon,
                                                 [this](std::shared_ptr<Texture> texture, const std::string& address) {
                                                     // A later game may have taken its place meanwhile.
                                                     if (!itemData || itemData->GameIcon != address) return;
                                                     if (rawImage) rawImage->texture = std::move(texture);
                                                     if (btnNavigate) btnNavigate->interactable = true;
                                                 });
}

void PromotionGameButton::OnClickGameIcon() {
    if (!itemData) return;
    logs::Info("{}", itemData->ToString());
    QVUtils::NavigateToMiniGame(itemData->GamePackageUrl);
}

void PromotionGameUI::Describe(Type<PromotionGameUI>& type) {
    using T = PromotionGameUI;
    type.Field("templateListItem", &T::templateListItem)
        .Field("listRoot", &T::listRoot)
        .Field("btnClose", &T::btnClose)
        .Action("OnClickClose", &T::OnClickClose);
}

PromotionGameUI* PromotionGameUI::Create() {
    const std::string name =
        screen::Width() > screen::Height() ? "promotion/PromotionGame_L" : "promotion/PromotionGame_P";
    Node& page = Instantiate(assets::Load<Template>(name));
    return &page.Require<PromotionGameUI>();
}

void PromotionGameUI::Open() {
    if (!Instance) return;
    Instance->Owner().SetActive(true);
    Instance->DelayShow();
}

void PromotionGameUI::OnCreate() {
    Instance = this;
    if (templateListItem) templateListItem->SetActive(false);
}

void PromotionGameUI::OnStart() {
    StartRoutine(SyncPromotionGames(Address()));
    DelayShow();
}

void PromotionGameUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void PromotionGameUI::DelayShow() {
    StartRoutine(DelayShowCloseButton());
}

Routine PromotionGameUI::DelayShowCloseButton() {
    if (btnClose) btnClose->SetActive(false);
    co_await Seconds(CLOSE_DELAY_SECONDS);
    if (btnClose) btnClose->SetActive(true);
}

Routine PromotionGameUI::SyncPromotionGames(std::string address) {
    co_await YUVEX::CommonRequests::GetText(
        std::move(address), [this](const std::string& reply) { Fill(PromotionItemManager::Get()->AddReply(reply)); });
}

void PromotionGameUI::Fill(int count) {
    PromotionItemManager& games = *PromotionItemManager::Get();
    games.TotalDataCount = count;
    games.DownloadIconCount = 0;
    if (!listRoot || !templateListItem) return;
    for (const auto& child : listRoot->Children())
        if (child.get() != templateListItem.Get()) child->Destroy();
    for (int i = 0; i < count; ++i) {
        Node& item = Clone(*templateListItem, listRoot.Get());
        item.SetActive(true);
        item.Require<PromotionGameItem>().Init(i);
    }
}

void PromotionGameUI::OnClickClose() {
    const PromotionItemManager& games = *PromotionItemManager::Get();
    if (games.DownloadIconCount == games.TotalDataCount) {
        Owner().SetActive(false);
    } else {
        Owner().Destroy();
    }
}

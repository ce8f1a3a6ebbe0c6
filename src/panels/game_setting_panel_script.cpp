/*
 * Fills a ready-made settings panel with texts in the player's language, hides what the caller
 * does not serve and passes taps on. The manager's Show creates the panel and calls the panel's
 * own Show, which labels the items, attaches the tap handlers, stores the settings, hides items,
 * dresses the store item, shrinks the card and starts the opening routine. Node names tie it
 * together: the table in Items maps a name to a label key, a handler and whether the panel closes
 * first. Handlers read the stored settings at the moment of the tap, so they can be attached
 * before the settings are stored.
 */
#include "panels/game_setting_panel_script.h"

#include <fmt/format.h>

#include <limits>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/tween/tween.h"
#include "engine/ui/layouts.h"
#include "foundation/extensions/extensions.h"
#include "foundation/settings/setting_reader.h"
#include "panels/redeem_code_script.h"
#include "shell/i18n.h"
#include "shell/native/qv_utils.h"
#include "shell/qv_sound_2d.h"

namespace {

constexpr Color LABEL_COLOR{0.176f, 0.176f, 0.176f, 1};
constexpr int STORE_LABEL_SIZE = 50;
constexpr int OPEN_MAIL_FORM = 2;

// Parts of an item are found by position: 0 is the icon, 1 the label, 2 the sound state or the
// store's badge. An index past the last child gives null, so a caller can test for a part that a
// template lacks.
Node* Child(Node& node, size_t index) {
    const auto& children = node.Children();
    return index < children.size() ? children[index].get() : nullptr;
}

Text* Label(Node& item) {
    Node* label = Child(item, 1);
    return label ? label->Get<Text>() : nullptr;
}

}  // namespace

void GameSettingPanelScript::Describe(Type<GameSettingPanelScript>& type) {
    type.Base<BasePanel>()
        .Field("mMusicOn", &GameSettingPanelScript::mMusicOn)
        .Field("mMusicOff", &GameSettingPanelScript::mMusicOff)
        .Field("storeSprite", &GameSettingPanelScript::storeSprite)
        .Field("renewSprite", &GameSettingPanelScript::renewSprite)
        .Field("logoSprite", &GameSettingPanelScript::logoSprite)
        .Field("followSprite", &GameSettingPanelScript::followSprite)
        .Field("followChineseSprite", &GameSettingPanelScript::followChineseSprite)
        .Field("items", &GameSettingPanelScript::items);
}

// A row applies to the node whose name equals its first entry. The table is a constant local
// static, so the row iterators that RegisterEvent stores in its click handlers stay valid after
// that method returns.
const std::vector<GameSettingPanelScript::Item>& GameSettingPanelScript::Items() {
    using Panel = GameSettingPanelScript;
    static const std::vector<Item> table = {
        {"home", "HOME_NAME", &Panel::OnClickHome, false},
        {"music", "MUSIC_NAME", &Panel::OnClickMusic, false},
        {"follow", "FOLLOW_US", &Panel::OnClickFollow, false},
        {"contactus", "CONTACT_US", &Panel::OnClickContact, false},
        {"store", "STORE_NAME", &Panel::OnClickStore, true},
        {"rateus", "RATE_US", &Panel::OnClickRate, false},
        {"redeemcode", "REDEEM_CODE", &Panel::OnClickRedeem, true},
        {"forparents", "FOR_PARENTS", &Panel::OnClickForParents, false},
        {"userterms", "TERMS_USE", &Panel::OnClickUserTerms, false},
        {"privacy", "PRIVACY_POLICE", &Panel::OnClickPrivacy, false},
        {"show", "SHOW_NAME", &Panel::OnClickShow, true},
    };
    return table;
}

// Creation: every item is found by its name and labelled in the player's language.

void GameSettingPanelScript::Build() {
    for (const Ref<Node>& item : items) SetUpItem(*item);
    RegisterEvent();
}

void GameSettingPanelScript::SetUpItem(Node& item) {
    // Font and colour are set before the table is searched, so an item without a row gets them too
    // and keeps only its template text.
    if (Text* label = Label(item)) {
        label->style.font = I18N::Font(true);
        label->color = LABEL_COLOR;
    }
    const auto known = std::ranges::find(Items(), item.name, &Item::name);
    if (known == Items().end()) return;
    if (Text* label = Label(item)) label->text = I18N::Get(known->label);
    if (item.name == "music") {
        // A template may leave out an item's third child, the sound state or the store's badge.
        if (Node* state = Child(item, 2)) musicIcon = Ref(state->Require<UiImage>());
        SetMusicIcon();
    } else if (item.name == "follow") {
        // The maker's pages are on a different network in Chinese, which has a picture of its own.
        if (UiImage* icon = Child(item, 0) ? Child(item, 0)->Get<UiImage>() : nullptr)
            icon->sprite = I18N::isChinese() ? followChineseSprite : followSprite;
    } else if (item.name == "store") {
        storeBtn = Ref(item);
        if (Node* badge = Child(item, 2)) storeBadge = Ref(*badge);
    }
}

// Both RegisterEvent and SetUpStore ask this, so that an item without a tap handler is also the
// one that shows nothing but the logo.
bool GameSettingPanelScript::IsStoreInert() const {
    return I18N::isChinese() && !SettingReader::AssetObject()->isChineseStoreEnable;
}

void GameSettingPanelScript::RegisterEvent() {
    for (const Ref<Node>& item : items) {
        const auto known = std::ranges::find(Items(), item->name, &Item::name);
        // The comparison is between node addresses, so it finds the store item whatever Ref holds
        // it.
        if (known == Items().end() || (storeBtn && &*item == &*storeBtn && IsStoreInert())) continue;
        // The common work runs before the item's own action, so for a row marked closesFirst the
        // call to Close comes ahead of the handler.
        Extensions::OnUpClick(*item, [this, known](Node& button, const PointerEvent&) {
            DOBtnCommonThings(button, known->closesFirst);
            (this->*known->onTap)();
        });
    }
    // The badge starts hidden and SetUpStore decides later whether it returns, so this must run
    // before SetUpStore.
    if (storeBadge && !IsStoreInert()) storeBadge->SetActive(false);
    if (closeBtn) Extensions::OnUpClick(*closeBtn, [this](Node&, const PointerEvent&) { OnClickCloseBtn(); });
}

// Showing: the items that the caller cannot serve go.

void GameSettingPanelScript::Show(GameSettings given, Canvas* renderCanvas, Ref<Node> tran) {
    // Comes first because it finds storeBtn and storeBadge, without which SetUpStore would return
    // early or leave the badge alone.
    Build();
    settings = std::move(given);
    mRenderCanvas = renderCanvas;
    mOrigin = tran;
    // Only these five names are switched on or off here; an item with another name keeps the
    // active state that its template gave it.
    const std::map<std::string, bool> served = {
        {"home", bool(settings.onClickHome)},    {"store", bool(settings.onClickStore)},
        {"show", !settings.appId.empty()},       {"rateus", !settings.rateUrl.empty()},
        {"follow", !settings.followUrl.empty()},
    };
    for (const Ref<Node>& item : items) {
        if (const auto found = served.find(item->name); found != served.end()) item->SetActive(found->second);
    }
    SetUpStore();
    // Counts the active items, so it has to follow the loop that switches them.
    FitCardToItems();
    StartRoutine(Open(tran));
}

// One template holds every item, so its card is as tall as all of them need; a caller that serves fewer gets a card
// without the rows they leave empty.
void GameSettingPanelScript::FitCardToItems() {
    Node* list = items.empty() ? nullptr : items.front()->Parent();
    GridLayout* grid = list ? list->Get<GridLayout>() : nullptr;
    // RowsOf divides by the column count, so a grid without a positive one leaves the card at its
    // template size.
    if (!grid || grid->columns <= 0) return;
    const auto shown = std::ranges::count_if(items, [](const Ref<Node>& item) { return item->IsActiveSelf(); });
    // Rounds up to whole rows. With 3 columns, 11 items need (11 + 2) / 3 = 4 rows and 8 shown
    // ones need (8 + 2) / 3 = 3, so the card loses the height of one cell and one spacing.
    const auto RowsOf = [&](auto count) { return static_cast<int>((count + grid->columns - 1) / grid->columns); };
    const int emptyRows = RowsOf(items.size()) - RowsOf(shown);
    UiRect& card = UiRect::Of(*container);
    // The height is taken off the present size, so a second call on the same panel would shrink
    // the card again.
    card.SetSize(card.Size() - Vec2(0, static_cast<float>(emptyRows) * (grid->cell.y + grid->spacing.y)));
}

void GameSettingPanelScript::SetUpStore() {
    if (!storeBtn) return;
    // The store item must have its icon as first child, while the label and the badge are
    // optional.
    Node& icon = *Child(*storeBtn, 0);
    Text* label = Label(*storeBtn);
    icon.Require<UiImage>().sprite = settings.isStore ? storeSprite : renewSprite;
    if (label) {
        label->text = I18N::Get(settings.isStore ? "STORE_NAME" : "SUBSCRIBED");
        label->style.size = STORE_LABEL_SIZE;
    }
    if (IsStoreInert()) {
        // With the children hidden, the item's own image is what remains to carry the logo.
        for (const auto& child : storeBtn->Children()) child->SetActive(false);
        storeBtn->Require<UiImage>().sprite = logoSprite;
    } else if (storeBadge) {
        storeBadge->SetActive(settings.isStore);
    }
}

// Taps

void GameSettingPanelScript::DOBtnCommonThings(Node& btn, bool isClose) {
    // The callback is tested at each tap, so a caller can still set it on the panel that the
    // manager's Show returned.
    if (OnClickedBtn) OnClickedBtn(btn.name);
    if (UiImage* image = btn.Get<UiImage>()) tween::Kill(*image);
    PlaySound("button");
    if (isClose) Close();
}

void GameSettingPanelScript::SetMusicIcon() {
    // The picture follows the listener's actual volume instead of a flag kept here; anything below
    // 0.001 shows as off.
    if (musicIcon) musicIcon->sprite = audio::ListenerVolume() < 0.001f ? mMusicOff : mMusicOn;
}

void GameSettingPanelScript::OnClickHome() {
    if (settings.onClickHome) settings.onClickHome();
}

void GameSettingPanelScript::OnClickMusic() {
    // Toggles from the current volume: at 0.5 the test is true and the sound is muted, at 0 it is
    // false and the sound comes back. The icon is refreshed afterwards because it reads that same
    // volume.
    QVSound2D::SetMute(std::abs(audio::ListenerVolume()) >= std::numeric_limits<float>::min());
    SetMusicIcon();
}

void GameSettingPanelScript::OnClickFollow() {
    QVUtils::OpenURL(settings.followUrl, false);
}

void GameSettingPanelScript::OnClickContact() {
    QVUtils::CallAction_Void(OPEN_MAIL_FORM, settings.contactUrl);
}

void GameSettingPanelScript::OnClickStore() {
    if (settings.onClickStore) settings.onClickStore();
}

void GameSettingPanelScript::OnClickRate() {
    QVUtils::PromptForRating("", "", settings.rateUrl, false);
}

void GameSettingPanelScript::OnClickRedeem() {
    // If a redeem panel is already open, the manager returns that one and the callback passed here
    // is not used.
    RedeemCodeManager::Show(panels::IsLandscapeScreen(), settings.onRedeemUsed, mRenderCanvas, nullptr);
}

void GameSettingPanelScript::OnClickForParents() {
    QVUtils::OpenURL(settings.forparentsUrl, true);
}

void GameSettingPanelScript::OnClickUserTerms() {
    QVUtils::OpenURL(settings.userTermsUrl, true);
}

void GameSettingPanelScript::OnClickPrivacy() {
    QVUtils::OpenURL(settings.privacyUrl, true);
}

void GameSettingPanelScript::OnClickShow() {
    QVUtils::ShowAwardDialog(settings.appId, SettingReader::AssetObject()->AwardPage);
}

void GameSettingPanelScript::OnClickCloseBtn() {
    PlaySound("close");
    Close();
}

namespace GameSettingManager {

std::string TemplateName(const GameSettings& settings, bool isLandscape) {
    // A caller with only a home action and a rating address gets
    // "settingpanel_home1_store0_show0_rate1_follow0_" followed by the orientation.
    return fmt::format("settingpanel_home{}_store{}_show{}_rate{}_follow{}_{}", settings.onClickHome ? 1 : 0,
                       settings.onClickStore ? 1 : 0, settings.appId.empty() ? 0 : 1, settings.rateUrl.empty() ? 0 : 1,
                       settings.followUrl.empty() ? 0 : 1, panels::Orientation(isLandscape));
}

GameSettingPanelScript& Show(GameSettings settings, Canvas* renderCanvas) {
    const bool isLandscape = panels::IsLandscapeScreen();
    // One template serves every name: the panel takes away the items that the caller does not serve.
    auto& panel =
        panels::Create<GameSettingPanelScript>("setting_panel_" + panels::Orientation(isLandscape), renderCanvas);
    // The name has to be made before the next line, which moves the settings away.
    panel.Owner().name = TemplateName(settings, isLandscape);
    panel.Show(std::move(settings), renderCanvas, nullptr);
    return panel;
}

}  // namespace GameSettingManager

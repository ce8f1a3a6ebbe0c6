/*
 * Runs the more-games page and the entry button that leads to it. IsDataValid or Open fills the
 * banner and table lists, then OpenP2 fades in the background, slides the page in and builds its
 * contents from those lists. Close runs the same animation backwards in CloseP2 and then calls the
 * close handler. While frames pass, OnFrame turns the banner strip, and a tap on a banner or row
 * opens that game's address.
 */
#include "promotion/promote_ui_script.h"

#include "engine/assets/assets.h"
#include "engine/core/frame.h"
#include "engine/core/logs.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "foundation/paging/page_view.h"
#include "promotion/more_game_button_script.h"
#include "promotion/promote_manager.h"
#include "shell/native/qv_utils.h"

namespace MoreGame {

namespace {

constexpr float FADE_SECONDS = 0.4f;
constexpr float SLIDE_SECONDS = 0.5f;

/// Keeps the games whose picture is on the device.
void KeepShown(std::vector<DisplayModel>& games, std::shared_ptr<Texture> DisplayModel::*picture) {
    // The member pointer picks the picture to test, so one function can filter banners by their
    // banner and table rows by their icon.
    std::erase_if(games, [picture](const DisplayModel& game) { return !(game.*picture); });
}

// The shared end of a tap on a banner and on a table row.
void OpenStorePage(const std::string& launchUrl) {
    PromoteManager::PlayClickSound();
    logs::Info("OpenURL:<color=blue>{}</color>", launchUrl);
    QVUtils::OpenURL(launchUrl);
}

}  // namespace

void PromoteUIScript::Describe(Type<PromoteUIScript>& type) {
    using T = PromoteUIScript;
    type.Field("P2", &T::P2)
        .Field("Mask", &T::Mask)
        .Field("root", &T::root)
        .Field("bannerRoot", &T::bannerRoot)
        .Field("tableRoot", &T::tableRoot)
        .Field("bannerView", &T::bannerView)
        .Field("bgPanel", &T::bgPanel)
        .Field("tableItem", &T::tableItem)
        .Action("Close", &T::Close)
        .Watch("isOpen", &T::isOpen);
}

void PromoteUIScript::OnCreate() {
    if (bgPanel) {
        // The designed opacity has to be read before the first opening, because OpenP2 sets the
        // alpha to 0 and fades back up to this value.
        shadeAlpha = bgPanel->color.a;
        bgPanel->Owner().SetActive(false);
    }
    if (Mask) Mask->SetActive(false);
    if (P2) P2->SetActive(false);
}

MoreGameButtonScript& PromoteUIScript::MoreGameButton() {
    // The button is created on first use and then reused. It starts inactive, which OpenP1 takes
    // as the sign that it still has to be set up and shown.
    if (!mMoreGameButton) {
        Node& button = Instantiate(assets::Load<Template>("promotion/MoreGameButton"), &Owner());
        button.SetActive(false);
        mMoreGameButton = &button.Require<MoreGameButtonScript>();
    }
    return *mMoreGameButton;
}

void PromoteUIScript::OpenP1(IconScript::TextureAction getTexAction) {
    MoreGameButtonScript& entry = MoreGameButton();
    if (entry.Owner().IsActive()) return;
    entry.Show();
    Node& button = entry.Owner();
    // The entry becomes a sibling of P2, so hiding the page doesn't hide the button with it.
    // Without P2 or a parent of it, the button goes under this script's own node.
    button.SetParent(P2 && P2->Parent() ? P2->Parent() : &Owner(), false);
    button.SetLocalScale(Vec3(1));
    UiRect& rect = UiRect::Of(button);
    // Anchors at opposite corners with zero offsets stretch the button's rectangle over its whole
    // parent.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsets({0, 0}, {0, 0});
    button.SetActive(true);
    if (auto* icon = button.GetInChildren<IconScript>()) icon->SetAction(std::move(getTexAction), entry.DefaultIcon);
    // The click handler is stored in the button and may be called after this script is gone, so it
    // holds a checked reference rather than a bare this.
    const Ref<PromoteUIScript> self(*this);
    entry.OnClick = [self] {
        if (!self) return;
        MoreGameButtonScript& tapped = self->MoreGameButton();
        // This call also refreshes the lists that OpenP2 is about to show. Without enough data the
        // tap falls back on the default address, if there is one, and the entry stays visible.
        if (!self->IsDataValid()) {
            if (!tapped.DefaultURL.empty()) QVUtils::OpenURL(tapped.DefaultURL);
            return;
        }
        self->StartRoutine(self->OpenP2());
        tapped.Hide();
    };
    if (P2) P2->SetActive(false);
    if (bgPanel) bgPanel->Owner().SetActive(false);
}

void PromoteUIScript::CloseAll() {
    Close();
    // Tests the stored button rather than calling MoreGameButton, which would create one just to
    // hide it.
    if (mMoreGameButton) mMoreGameButton->Hide();
}

// More than a test: it replaces both lists with the client's current games and drops those whose
// picture has not arrived. Both lists must keep at least one game, so five table rows without a
// single banner still give false. Without a client the old lists stay untouched.
bool PromoteUIScript::IsDataValid() {
    PromoteManager* client = PromoteManager::Instance();
    if (!client) return false;
    banners = client->GetBanners();
    tables = client->GetTables();
    KeepShown(banners, &DisplayModel::banner);
    KeepShown(tables, &DisplayModel::icon);
    return !banners.empty() && !tables.empty();
}

void PromoteUIScript::OnClickMoreGame(std::function<void()> onClickClose) {
    // An empty handler leaves an earlier one in place.
    if (onClickClose) mOnClickClose = std::move(onClickClose);
    if (!IsDataValid()) {
        PromoteManager::Log("MoreGame: no games with pictures to show yet");
        return;
    }
    StartRoutine(OpenP2());
}

// Shows the given lists as they are, without the picture filter of IsDataValid and without asking
// the client.
void PromoteUIScript::Open(std::vector<DisplayModel> shownBanners, std::vector<DisplayModel> shownTables) {
    banners = std::move(shownBanners);
    tables = std::move(shownTables);
    StartRoutine(OpenP2());
}

Routine PromoteUIScript::OpenP2() {
    // Set before the first wait, so that Close already works while the page is still fading or
    // sliding in.
    isOpen = true;
    t = 0;
    // Mask stays active from here until both animations are over.
    if (Mask) Mask->SetActive(true);
    if (P2) P2->SetActive(false);
    if (bgPanel) {
        bgPanel->Owner().SetActive(true);
        bgPanel->color.a = 0;
        co_await tween::FadeTo(*bgPanel, shadeAlpha, FADE_SECONDS);
    }
    if (P2) {
        auto& rect = P2->Require<UiRect>();
        // The page is put at its hidden position before it becomes active, otherwise it would
        // appear in place for a moment and then jump.
        rect.SetAnchoredPosition({0, HIDDEN_Y});
        P2->SetActive(true);
        co_await tween::AnchorTo(rect, {0, 0}, SLIDE_SECONDS).WithEase(Ease::OutCubic);
    }
    if (Mask) Mask->SetActive(false);
    // The banners must come first: they set bannerHeight, which BuildTable uses as its offset and
    // the line after it as part of the total height. Three table games give bannerHeight plus
    // three times ROW_HEIGHT.
    BuildBanners();
    BuildTable();
    if (root) root->SetSize({PageWidth(), bannerHeight + ROW_HEIGHT * static_cast<float>(tables.size())});
}

float PromoteUIScript::PageWidth() const {
    // The list fills the page's scrolling part.
    Node* viewport = root ? root->Owner().Parent() : nullptr;
    // Without a root or a parent of it the width is 0, and banners and rows are laid out with no
    // width.
    return viewport ? UiRect::AreaOf(*viewport).width : 0;
}

void PromoteUIScript::BuildBanners() {
    if (!bannerRoot || !bannerView) return;
    const float w = PageWidth();
    bannerHeight = w / BANNER_RATIO;
    // The strip holds the banners side by side. At a page width of 600, three banners make it 1800
    // wide, with items at x 0, 600 and 1200, while the view shows one width at a time.
    bannerRoot->SetSize({w * static_cast<float>(banners.size()), bannerHeight});
    bannerView->SetSize({w, bannerHeight});
    mPageView = bannerView->Owner().Get<PageView>();
    // Items of an earlier opening are removed first, or each opening would add another set.
    for (const auto& child : bannerRoot->Owner().Children()) child->Destroy();
    const auto source = assets::Load<Template>("promotion/BannerItem");
    for (size_t i = 0; i < banners.size(); ++i) {
        Node& item = Instantiate(source, &bannerRoot->Owner());
        item.SetLocalScale(Vec3(1));
        item.Require<BannerItemScript>().Setup(banners[i], static_cast<int>(i));
        auto& rect = item.Require<UiRect>();
        rect.SetSize({w, bannerHeight});
        rect.SetAnchoredPosition({w * static_cast<float>(i), 0});
    }
}

void PromoteUIScript::BuildTable() {
    if (!tableRoot) return;
    const float w = PageWidth();
    tableRoot->SetSize({w, ROW_HEIGHT * static_cast<float>(tables.size())});
    // The table starts directly below the banner strip; negative y leads downwards, here and for
    // the rows.
    tableRoot->SetAnchoredPosition({0, -bannerHeight});
    for (const auto& child : tableRoot->Owner().Children()) child->Destroy();
    // A template set on the script takes precedence over the default one.
    const auto source = tableItem ? tableItem : assets::Load<Template>("promotion/TableItem");
    for (size_t i = 0; i < tables.size(); ++i) {
        Node& item = Instantiate(source, &tableRoot->Owner());
        item.SetLocalScale(Vec3(1));
        // Rows are numbered from 1, while banners are numbered from 0.
        item.Require<TableItemScript>().Setup(tables[i], static_cast<int>(i) + 1);
        auto& rect = item.Require<UiRect>();
        rect.SetSize({w, ROW_HEIGHT});
        rect.SetAnchoredPosition({0, -ROW_HEIGHT * static_cast<float>(i)});
    }
}

void PromoteUIScript::OnFrame() {
    if (t > TURN_SECONDS) {
        t = 0;
        // A strip of one banner, or of none, has nowhere to turn to.
        if (mPageView && mPageView->totalPage() > 0) {
            // totalPage serves as the index of the last page, hence the added 1. With three
            // banners it is 2: page 1 leads to 2, and page 2 gives 3 % 3 = 0, back to the first.
            mPageView->GotoPage((mPageView->currentPage() + 1) % (mPageView->totalPage() + 1), true);
        }
    }
    t += frame::Delta();
}

void PromoteUIScript::Close() {
    // A second call during the closing animation does nothing, so the slide can't be started
    // twice.
    if (!isOpen) return;
    isOpen = false;
    StartRoutine(CloseP2());
}

// Takes the page away in the reverse order of OpenP2: first the slide, then the fade. Each part is
// made inactive only after its own animation, since doing it earlier would cut the movement off.
Routine PromoteUIScript::CloseP2() {
    if (Mask) Mask->SetActive(true);
    if (P2) {
        co_await tween::AnchorTo(P2->Require<UiRect>(), {0, HIDDEN_Y}, SLIDE_SECONDS).WithEase(Ease::InCubic);
        P2->SetActive(false);
    }
    if (bgPanel) {
        co_await tween::FadeTo(*bgPanel, 0, FADE_SECONDS);
        bgPanel->Owner().SetActive(false);
    }
    if (Mask) Mask->SetActive(false);
    // The handler is taken out before it is called, so it runs once per closing, and a new handler
    // that it may set through OnClickMoreGame is not lost.
    if (mOnClickClose) std::exchange(mOnClickClose, {})();
}

void BannerItemScript::Describe(Type<BannerItemScript>& type) {
    using T = BannerItemScript;
    type.Field("image", &T::image).Action("Open", &T::Open);
}

void BannerItemScript::Setup(const DisplayModel& dm, int shownIndex) {
    index = shownIndex;
    launchUrl = dm.launchUrl;
    // The texture is shared with the display record, not loaded again.
    if (image) image->texture = dm.banner;
}

void BannerItemScript::Open() {
    OpenStorePage(launchUrl);
}

void TableItemScript::Describe(Type<TableItemScript>& type) {
    using T = TableItemScript;
    type.Field("icon", &T::icon)
        .Field("appName", &T::appName)
        .Field("desc", &T::desc)
        .Field("buttonText", &T::buttonText)
        .Action("Open", &T::Open);
}

void TableItemScript::Setup(const DisplayModel& dm, int shownIndex) {
    index = shownIndex;
    launchUrl = dm.launchUrl;
    // Each part of the row is optional, so a template may leave out the icon or any of the texts.
    if (icon) icon->texture = dm.icon;
    if (appName) appName->text = dm.appName;
    if (desc) desc->text = dm.desc;
    if (buttonText) buttonText->text = dm.buttonText;
}

void TableItemScript::Open() {
    OpenStorePage(launchUrl);
}

}  // namespace MoreGame

/*
 * Runs a full-screen promotion picture from its slide in to its removal. SetData stores the model,
 * wires the picture to the promotion manager, picks the button for the language, starts the slide
 * and reports the showing. A download reports the click, opens the store link and then closes, and
 * closing slides the panel out and destroys its root.
 */
#include "promotion/interstitial_pic_panel.h"

#include "engine/core/logs.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "promotion/g.h"
#include "promotion/promote_manager.h"
#include "promotion/promote_ui_manager.h"
#include "promotion/web_image.h"
#include "shell/native/qv_utils.h"

namespace MoreGame {

namespace {

constexpr const char* SLIDE_ID = "common_move";

}  // namespace

void InterstitialPicPanel::Describe(Type<InterstitialPicPanel>& type) {
    using T = InterstitialPicPanel;
    type.Field("image", &T::image)
        .Field("button_en", &T::button_en)
        .Field("button_zh", &T::button_zh)
        .Field("container", &T::container)
        .Field("mask", &T::mask)
        .Action("Close", &T::Close)
        .Action("Download", &T::Download)
        .Watch("isClosing", &T::isClosing);
}

void InterstitialPicPanel::SetData(DisplayInterstitialModel shown) {
    model = std::move(shown);
    if (image) {
        image->fetchImageAction = [](const std::string& url) {
            PromoteManager* client = PromoteManager::Instance();
            return client ? client->GetTexture(url) : nullptr;
        };
        image->cacheImageAction = [](std::shared_ptr<Texture> texture, const std::string& url, bool dispose) {
            if (PromoteManager* client = PromoteManager::Instance()) client->OnTextureFetched(texture, url, dispose);
        };
        // Set after both actions, so they are in place before the image has an address to fetch.
        image->url = model.pictureId;
    }
    const bool chinese = PromoteManager::isChinese();
    if (button_zh) button_zh->SetActive(chinese);
    if (button_en) button_en->SetActive(!chinese);
    StartRoutine(SlideIn());
    PromoteUIManager::Report(model, G::AD_ACTION_SHOW, false);
}

Routine InterstitialPicPanel::SlideIn() {
    // The mask is active only while the panel slides in. Without a container it goes straight off
    // again.
    if (mask) mask->SetActive(true);
    if (container) {
        auto& rect = container->Require<UiRect>();
        container->SetLocalScale(Vec3(1));
        // Only the height is animated, from -1000 to 0; the horizontal position is kept.
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, HIDDEN_Y});
        co_await tween::AnchorYTo(rect, 0, SLIDE_SECONDS).WithEase(Ease::OutCubic).WithId(SLIDE_ID);
    }
    if (mask) mask->SetActive(false);
}

void InterstitialPicPanel::Download() {
    // A tap during the slide out is neither reported nor opened. Since Close sets this flag, a
    // second tap on the picture is dropped too.
    if (isClosing) return;
    PromoteUIManager::Report(model, G::AD_ACTION_CLICK);
    logs::Info("OpenURL:<color=blue>{}</color>", model.appLink);
    QVUtils::OpenURL(model.appLink);
    Close();
}

void InterstitialPicPanel::Close() {
    // The exchange lets the first call through and stops later ones, so the stop message and the
    // destruction happen once.
    if (std::exchange(isClosing, true)) return;
    StartRoutine(CloseAndDestroy());
}

Routine InterstitialPicPanel::CloseAndDestroy() {
    // Sent before the slide out, so the stop is announced while the panel still exists.
    PromoteUIManager::SendCrossPromoteMessage(PromoteUIManager::CROSSPROMOTE_STOP);
    if (container) {
        co_await tween::AnchorYTo(container->Require<UiRect>(), HIDDEN_Y, SLIDE_SECONDS)
            .WithEase(Ease::InCubic)
            .WithId(SLIDE_ID);
    }
    // Destroys the whole tree from the root, not just this node, so whatever shares that root goes
    // too. It waits for the slide to end, or happens at once without a container.
    Owner().Root().Destroy();
}

}  // namespace MoreGame

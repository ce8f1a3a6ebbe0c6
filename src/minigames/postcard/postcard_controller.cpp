/*
 * Runs the postcard game through three screens, switched by activating nodes: choosing a hat,
 * decorating it and picking who gets it. SelectHat charges the price and opens the decorating;
 * BackButtonClick throws the stamps away and returns to the hats; Send and then SendTo lead to the
 * picture, which PostcardSave takes. The stamps in activeStickers are shared by all this: their
 * order, from back to front, sets their depth, and one that is held blocks both sending and
 * scrolling. Strip stickers, stamps and recipients call back through the static instance.
 */
#include "minigames/postcard/postcard_controller.h"

#include "engine/core/logs.h"
#include "engine/physics/2d/polygon_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "minigames/postcard/postcard_save.h"
#include "minigames/postcard/postcard_stamp.h"
#include "minigames/postcard/postcard_sticker.h"
#include "world/audio/sound_controller.h"
#include "world/coins/coins_bar.h"
#include "world/motion/lerp_scale.h"
#include "world/popups/popup_controller.h"
#include "world/save/analytics_wrapper.h"
#include "world/save/keys.h"
#include "world/touch/input_manager.h"

namespace {

constexpr float PULSE_SPEED = 2.5f;
constexpr float PULSE_INCREASE = 0.1f;
constexpr float PULSE_DELAY = 1;
/// Between stickers, from back to front.
constexpr float STAMP_DEPTH_STEP = 0.01f;
constexpr float HAT_SWELL = 0.12f;
constexpr float HAT_SWELL_SECONDS = 0.35f;

void PlayOnce(Sounds sound) {
    SoundController::instance->PlaySound(sound);
}

}  // namespace

void Hats::Describe(Type<Hats>& type) {
    type.Field("type", &Hats::type)
        .Field("sprite", &Hats::sprite)
        .Field("priceCoins", &Hats::priceCoins)
        .Field("lerpScale", &Hats::lerpScale);
}

// SendTo has no action here, because PostcardRecipient calls it directly with its own kind.
void PostcardController::Describe(Type<PostcardController>& type) {
    type.Base<MiniGame>()
        .Field("gameCam", &PostcardController::gameCam)
        .Field("save", &PostcardController::save)
        .Field("hatList", &PostcardController::hatList)
        .Field("displayHat", &PostcardController::displayHat)
        .Field("stickerSprites", &PostcardController::stickerSprites)
        .Field("prefabSticker", &PostcardController::prefabSticker)
        .Field("prefabStamp", &PostcardController::prefabStamp)
        .Field("stickers", &PostcardController::stickers)
        .Field("stickersHolder", &PostcardController::stickersHolder)
        .Field("scrollRect", &PostcardController::scrollRect)
        .Field("coinsBar", &PostcardController::coinsBar)
        .Field("watchAdGetCoinsPopup", &PostcardController::watchAdGetCoinsPopup)
        .Field("hatSelectObj", &PostcardController::hatSelectObj)
        .Field("gamePlayObj", &PostcardController::gamePlayObj)
        .Field("goSendTo", &PostcardController::goSendTo)
        .Field("homeButton", &PostcardController::homeButton)
        .Field("decorationSortingOrder", &PostcardController::decorationSortingOrder)
        .Watch("stamps", [](const PostcardController& game) { return static_cast<int>(game.activeStickers.size()); })
        .Action("SelectHat", &PostcardController::SelectHat)
        .Action("Send", &PostcardController::Send)
        .Action("BackButtonClick", &PostcardController::BackButtonClick)
        .Action("OpenWatchAdGetCoinsPopUp", &PostcardController::OpenWatchAdGetCoinsPopUp)
        .Action("CloseWatchAddPopUp", &PostcardController::CloseWatchAddPopUp);
}

void PostcardController::OnCreate() {
    instance = this;
}

void PostcardController::OnDestroy() {
    // Another controller may have taken the place already, and its pointer must survive this one's
    // end.
    if (instance == this) instance = nullptr;
}

void PostcardController::OnStart() {
    InputManager::instance->touchBegan.Add(*this, [this] { TryActivateScroll(); });
    // The hats are checked again at each landed coin, so one begins to pulse as soon as the
    // balance reaches its price.
    coinsBar->coinLanded.Add(*this, [this] { InitHats(); });
    watchAdGetCoinsPopup->closed.Add(*this, [this] { CloseWatchAddPopUp(); });

    for (int index = 0; index < std::ssize(stickerSprites); ++index) {
        // The sticker keeps its position in stickerSprites and hands it back to CreateStamp, so
        // the list must not be reordered afterwards.
        auto& sticker = Instantiate(prefabSticker, stickers.Get()).Require<PostcardSticker>();
        sticker.Init(index, stickerSprites[index]);
        stickerButtons.emplace_back(sticker);
    }
    HatSelectionStart();
}

// PostcardSave lowers shouldRender at the end of its late frame even when the file could not be
// written, so a failed save does not hold the game open.
void PostcardController::OnFrame() {
    // The hat is on its way to the file: the curtain must not close over it yet.
    if (IsLeaving() && save->shouldRender) return;
    MiniGame::OnFrame();
}

// Choosing a hat

void PostcardController::HatSelectionStart() {
    Clear();
    // Comes before InitHats, which compares the bar's value with the prices.
    coinsBar->ShowSavedBalance();
    InitHats();
    hatSelectObj->SetActive(true);
    coinsBar->Owner().SetActive(true);
    gamePlayObj->SetActive(false);
    displayHat->Owner().SetActive(false);
    DisableScroll();
}

void PostcardController::BackButtonClick() {
    // Once the game is leaving, the stamps must stay: the picture may not have been taken yet, and
    // Clear would strip the hat bare.
    if (IsLeaving()) return;
    PlayOnce(Sounds::ButtonClick);
    HatSelectionStart();
}

void PostcardController::Clear() {
    // The references go first, so that no loop over activeStickers meets a stamp that has been
    // destroyed.
    activeStickers.clear();
    for (const auto& stamp : stickersHolder->Children()) stamp->Destroy();
}

void PostcardController::InitHats() {
    for (const Hats& hat : hatList) {
        // A free hat never pulses, and neither does one without a LerpScale.
        if (hat.priceCoins <= 0 || !hat.lerpScale) continue;
        if (coinsBar->value >= hat.priceCoins) {
            hat.lerpScale->StartCustomLerp(LerpState::Lerp, PULSE_SPEED, 0, PULSE_INCREASE, PULSE_DELAY);
        } else {
            // One that could be bought before the last purchase stops asking for it.
            hat.lerpScale->EndLerp();
            // Ending the pulse may leave the hat partly swollen, so its size is put back by hand.
            hat.lerpScale->Owner().SetLocalScale(1);
        }
    }
}

void PostcardController::SelectHat(int type) {
    if (IsLeaving()) return;
    // Looked up by the hat's type, not by its place in the list; an unknown type is ignored.
    const auto hat = std::ranges::find(hatList, type, &Hats::type);
    if (hat == hatList.end()) return;
    // With 50 coins a hat for 80 is refused before anything is charged or changed, while a free
    // one passes even at a balance of 0.
    if (coinsBar->value < hat->priceCoins) {
        PlayOnce(Sounds::NotEnough);
        coinsBar->CoinsNotEnough();
        PlayOnce(Sounds::ButtonClick);
        return;
    }
    if (hat->priceCoins != 0) {
        coinsBar->RemoveCoins(hat->priceCoins);
        PlayOnce(Sounds::Buy);
    }
    PlayOnce(Sounds::ButtonClick);
    PutOn(*hat);
    GameplayStart();
}

void PostcardController::PutOn(const Hats& hat) {
    displayHat->sprite = hat.sprite;
    displayHat->Owner().SetActive(true);
    // Refitted after the sprite is set, because IsOnHat tests the stamps against this outline;
    // with the last hat's shape, stickers would be kept or thrown away wrongly.
    displayHat->Owner().Require<PolygonCollider2D>().FitToSprite();
    // From its true size every time: the picture must still fit when hats are changed quickly.
    tween::Kill(displayHat->Owner());
    displayHat->Owner().SetLocalScale(1);
    tween::PunchScale(displayHat->Owner(), HAT_SWELL, HAT_SWELL_SECONDS);
}

void PostcardController::GameplayStart() {
    hatSelectObj->SetActive(false);
    coinsBar->Owner().SetActive(false);
    gamePlayObj->SetActive(true);
    // The strip starts from its beginning for every hat, and stays locked until a new touch
    // reaches TryActivateScroll.
    scrollRect->content->SetAnchoredPosition(Vec2(0));
    DisableScroll();
}

// The strip

// The view itself stays on, so that it hears a drag that begins in the frame of the touch that frees it.
void PostcardController::DisableScroll() {
    scrollRect->StopMovement();
    scrollRect->horizontal = false;
}

// Undoes DisableScroll at the next touch. A second finger that lands while a stamp is already held
// leaves the strip locked, so that it does not slide during the drag.
void PostcardController::TryActivateScroll() {
    const bool dragging = std::ranges::any_of(activeStickers, [](const auto& stamp) { return stamp->IsHeld(); });
    if (!dragging) scrollRect->horizontal = true;
}

// Stickers on the hat

Node& PostcardController::MakeStamp(int index, Vec3 world) {
    // The depth of 0 is provisional: both CreateStamp overloads end up in SortStamps, which gives
    // the stamp its real one.
    Node& node = Instantiate(prefabStamp, Vec3(world.x, world.y, 0), stickersHolder.Get());
    auto& picture = node.Require<SpriteRenderer>();
    // An index outside the list throws here instead of reading past its end.
    picture.sprite = stickerSprites.at(index);
    picture.sortingOrder = decorationSortingOrder;
    auto& stamp = node.Require<PostcardStamp>();
    // Made after the picture is set, so that it takes the sticker's outline.
    stamp.polygonCollider2D = node.Add<PolygonCollider2D>();
    activeStickers.emplace_back(stamp);
    return node;
}

// For a tap: the stamp is left where it is made, with no finger on it. It is not tested against
// the hat, since that happens when a held stamp is released.
void PostcardController::CreateStamp(int index, Vec2 screenPoint) {
    SortStamps(MakeStamp(index, gameCam->ScreenToWorld(screenPoint)).Require<PostcardStamp>());
    scrollRect->StopMovement();
    PlayOnce(Sounds::ButtonClick);
}

void PostcardController::CreateStamp(int index, const std::shared_ptr<QuovTouch>& touch) {
    // Grab brings the stamp to the front itself, and skips the pick-up sound that OnTouch would
    // add to the click below.
    MakeStamp(index, gameCam->ScreenToWorld(touch->screenPos)).Require<PostcardStamp>().Grab(touch);
    // The finger that lifted the sticker began on the strip and would otherwise go on scrolling
    // it.
    DisableScroll();
    PlayOnce(Sounds::ButtonClick);
}

// Moves the stamp to the end of the list and numbers the depths anew, so they stay evenly spaced
// however often stamps are picked up. With A, B and C at -0.01, -0.02 and -0.03, touching A makes
// the order B, C, A, and A takes -0.03. A stamp that was not in the list yet is simply added.
void PostcardController::SortStamps(PostcardStamp& stamp) {
    std::erase(activeStickers, Ref<PostcardStamp>(stamp));
    activeStickers.emplace_back(stamp);
    stamp.Owner().MoveToLast();
    for (int k = 1; k <= std::ssize(activeStickers); ++k) {
        PostcardStamp& each = *activeStickers[k - 1];
        each.forceZ = -STAMP_DEPTH_STEP * static_cast<float>(k);
        const Vec3 at = each.Owner().LocalPosition();
        each.Owner().SetLocalPosition(Vec3(at.x, at.y, each.forceZ));
    }
}

bool PostcardController::IsOnHat(const PostcardStamp& stamp) const {
    return stamp.polygonCollider2D->Overlaps(displayHat->Owner().Require<PolygonCollider2D>());
}

// Shifts the stamp by the least that brings its bounds inside the saved area. If that spans 0 to
// 10 on one axis, a stamp 2 wide starting at 9 may start at 8 at most, so it moves by -1. For a
// stamp larger than the area the upper limit would fall below the lower one; the inner max
// prevents that and lines the stamp up with the area's minimum.
void PostcardController::KeepInPicture(PostcardStamp& stamp) const {
    const Rect area = save->SavedArea();
    const Rect bounds = stamp.polygonCollider2D->WorldBounds();
    const Vec2 inside = glm::clamp(bounds.Min(), area.Min(), glm::max(area.Min(), area.Max() - bounds.Size()));
    stamp.Owner().Translate(Vec3(inside - bounds.Min(), 0));
}

void PostcardController::RemoveStamp(PostcardStamp& stamp) {
    // Taken off the list before its node is destroyed, so that later sorting and held checks do
    // not reach it.
    std::erase(activeStickers, Ref<PostcardStamp>(stamp));
    PlayOnce(Sounds::DecorateRemoveItem);
    stamp.Owner().Destroy();
}

// Sending

bool PostcardController::CanSend() const {
    // A finger on the strip may still add a stamp, and a held stamp has yet to pass the hat test
    // on release, so either one puts off the sending.
    for (const auto& button : stickerButtons) {
        if (!button->IsHeld()) continue;
        logs::Info("_sticker {} has touch _canSend = false", button->Owner().name);
        return false;
    }
    for (const auto& stamp : activeStickers) {
        if (!stamp->IsHeld()) continue;
        logs::Info("_stamp {} has touch _canSend = false", stamp->Owner().name);
        return false;
    }
    return true;
}

void PostcardController::Send() {
    // Nothing is saved at this point; the picture is requested when a recipient is picked.
    if (IsLeaving() || !CanSend()) return;
    PlayOnce(Sounds::ButtonClick);
    gamePlayObj->SetActive(false);
    homeButton->SetActive(false);
    goSendTo->SetActive(true);
}

void PostcardController::SendTo(int kind) {
    if (IsLeaving()) return;
    goSendTo->SetActive(false);
    // This just leaves a request. The picture is taken in PostcardSave's late frame, and OnFrame
    // holds the departure back until then.
    save->Request(static_cast<UnicornTypes>(kind));
    PlayOnce(Sounds::ButtonClick);
    goBack = true;
}

// The coins popup

void PostcardController::OpenWatchAdGetCoinsPopUp() {
    AnalyticsWrapper::TrackEventOnce(keys::event::CLICKED_ADD_COINS);
    if (!watchAdGetCoinsPopup) return;
    watchAdGetCoinsPopup->Owner().SetActive(true);
    PlayOnce(Sounds::ButtonClick);
}

// Serves both the scene's action and the popup's own closed event, which OnStart connects to it.
void PostcardController::CloseWatchAddPopUp() {
    if (!watchAdGetCoinsPopup) return;
    watchAdGetCoinsPopup->Owner().SetActive(false);
    watchAdGetCoinsPopup->ResetScale();
}

/*
 * Runs a popup from opening to dismissal. Enabling it takes over the room, OnFrame grows the card
 * and polls for a video's outcome, and Dismiss is the common way out, which hands the room back,
 * pays a bonus and fires closed. A video is answered later: ShowAd asks for it, adState remembers
 * that an answer is awaited, UpdateAd takes the answer from the shared currentGetFreeKey, and
 * GrantReward acts on it by popupType.
 */
#include "world/popups/popup_controller.h"

#include "creatures/baby/base_baby_behaviour.h"
#include "engine/core/frame.h"
#include "engine/core/prefs.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shell/channel/common.h"
#include "shell/native/qv_utils.h"
#include "world/audio/sound_controller.h"
#include "world/coins/coins_bar.h"
#include "world/coins/video_box.h"
#include "world/machines/machine.h"
#include "world/popups/global_message.h"
#include "world/save/keys.h"
#include "world/save/marrowfen.h"
#include "world/save/saved_data.h"
#include "world/timers/speed_up_timer.h"
#include "world/timers/timer.h"
#include "world/world.h"

namespace {

// The keys that the host knows the two videos by.
constexpr const char* COINS_VIDEO = "WatchAdGetCoins";
constexpr const char* EGG_VIDEO = "watchToSkipMatching";

constexpr int VIDEO_COINS = 30;
constexpr int DOUBLE_VIDEO_COINS = 60;
constexpr double MATCHING_SKIP_SECONDS = 15 * 60;

// Labels are optional, as one class serves popups with different parts; an unset one is skipped.
void ShowNumber(const Ref<Text>& label, int number) {
    if (label) label->text = std::to_string(number);
}

void PlayClick() {
    SoundController::instance->PlaySound(Sounds::ButtonClick);
}

}  // namespace

void PopupController::Describe(Type<PopupController>& type) {
    type.Field("popupType", &PopupController::popupType)
        .Field("card", &PopupController::card)
        .Field("animateIn", &PopupController::animateIn)
        .Field("smoothTime", &PopupController::smoothTime)
        .Field("clickAnywhere", &PopupController::clickAnywhere)
        .Field("multiPopUp", &PopupController::multiPopUp)
        .Field("reusable", &PopupController::reusable)
        .Field("coinsBar", &PopupController::coinsBar)
        .Field("speedUp", &PopupController::speedUp)
        .Field("score", &PopupController::score)
        .Field("highscore", &PopupController::highscore)
        .Field("coinsCollected", &PopupController::coinsCollected)
        .Field("rewardText", &PopupController::rewardText)
        .Field("bonusCoinsReward", &PopupController::bonusCoinsReward)
        .Field("doubleTips", &PopupController::doubleTips)
        .Field("doubleIcon", &PopupController::doubleIcon)
        .Field("discount", &PopupController::discount)
        .Watch("adState", &PopupController::adState)
        .Watch("watchAdCoinReward", &PopupController::watchAdCoinReward)
        .Action("ButtonPress", &PopupController::ButtonPress)
        .Action("Close", &PopupController::Close)
        .Action("ShowAd", &PopupController::ShowAd);
}

// Opening and closing

void PopupController::OnEnable() {
    // Forgets a video asked for in an earlier opening, so that UpdateAd waits for a new ShowAd.
    adState = AdState::None;
    if (World::instance) TakeOverRoom();
    if (popupType == Popups::BonusCoins) SetBonusCoins(bonusCoinsReward);
    if (animateIn) ResetScale();
}

void PopupController::TakeOverRoom() {
    World& world = *World::instance;
    if (popupType != Popups::Shop) world.ShopClose();
    if (popupType != Popups::Games) world.GamesClose();
    // The braces copy both references, so open stays valid when HandBackRoom empties the room's
    // own during Close.
    for (const Ref<PopupController>& open : {world.watchAdGetCoinsPopup, world.watchAdToSpeedupPopup}) {
        if (open && open->popupType != popupType) open->Close();
    }
    // Last, because whatever closes brings the badges back and frees the room.
    world.DeactivateNoDecorateGroup();
    world.popupActive = true;
}

// The popup is already inactive here, so a dismissal that comes back through ShopClose or
// GamesClose stops at the check in Dismiss.
void PopupController::HandBackRoom() {
    World& world = *World::instance;
    if (world.watchAdGetCoinsPopup == this) world.watchAdGetCoinsPopup = nullptr;
    if (world.watchAdToSpeedupPopup == this) world.watchAdToSpeedupPopup = nullptr;
    world.ActivateNoDecorateGroup();
    if (!multiPopUp) world.popupActive = false;
    if (popupType == Popups::Shop) world.ShopClose();
    if (popupType == Popups::Games) world.GamesClose();
}

void PopupController::ResetScale() {
    // The velocity goes too, or the growth would begin with the speed left from the last opening.
    scale = velocity = 0;
    (card ? *card : Owner()).SetLocalScale(0);
}

void PopupController::OnFrame() {
    if (animateIn) {
        scale = SmoothDamp(scale, 1, velocity, smoothTime, frame::Delta());
        (card ? *card : Owner()).SetLocalScale(scale);
    }
    // Returns at once, so that a popup just dismissed does not go on to poll for a video or pay
    // for one.
    if (clickAnywhere && input::PointerPressed()) return Close();

    if (popupType == Popups::AdSkipEggHatching && UpdateAd(EGG_VIDEO)) GrantReward();
    if (popupType == Popups::WatchAdGetCoins) {
        // Set before the poll, so that a reward granted in this frame pays the 30 or 60 that the
        // label shows.
        SetWatchAdsCoinNum(VideoBox::IsDoubleReward() ? DOUBLE_VIDEO_COINS : VIDEO_COINS);
        if (UpdateAd(COINS_VIDEO)) GrantReward();
    }
}

void PopupController::ButtonPress() {
    PlayClick();
    // Both video kinds return before Dismiss, because the popup has to stay enabled for OnFrame to
    // poll for the outcome.
    if (popupType == Popups::AdSkipEggHatching) return ShowAd(EGG_VIDEO);
    if (popupType == Popups::WatchAdGetCoins) return ShowAd(COINS_VIDEO);
    // MATCHING_SKIP_SECONDS is 900, so a target time of 5000 becomes 4100. Without a machine or
    // its timer the button just dismisses.
    if (popupType == Popups::AdToSkipMatching && machine && machine->timer)
        machine->timer->targetTime -= MATCHING_SKIP_SECONDS;
    Dismiss();
}

void PopupController::Close() {
    PlayClick();
    Dismiss();
}

void PopupController::Dismiss() {
    // Asked twice in one frame, it must not pay twice.
    if (!Owner().IsActiveSelf()) return;
    // Comes first, so that any call leading back here meets an inactive node and stops at the
    // check above.
    Owner().SetActive(false);
    if (World::instance) HandBackRoom();
    // Must come before the node is destroyed, since PayCoins starts from the popup's place on its
    // canvas.
    if (popupType == Popups::BonusCoins) PayBonus();

    // These kinds are only hidden, whatever reusable says. The others are destroyed unless it is
    // set.
    const bool staysInRoom =
        popupType == Popups::PrivacyPolicy || popupType == Popups::Shop || popupType == Popups::Games;
    if (!staysInRoom && !reusable) Owner().Destroy();
    closed.Fire();
}

// Videos

void PopupController::ShowAd(const std::string& adLocation) {
    // Pays without a video. As adState is not set to Show, OnFrame does not pay a second time.
    if (Common::CHANNEL_TEST) {
        GrantReward();
    } else if (Common::IsGetFreeRewardVideoReady()) {
        QVUtils::PlayGetFreeRewardVideo(adLocation, true);
        adState = AdState::Show;
    } else {
        GlobalMessage::Show();
    }
}

// A failed outcome is emptied but leaves adState at Show, so the player can ask again. The key of
// another video stays for whoever waits for it. Success empties the outcome and moves on to
// Complete, which makes this true only once for each ShowAd.
bool PopupController::UpdateAd(const char* getFreeKey) {
    if (adState != AdState::Show) return false;
    std::string& outcome = Marrowfen::Marrowfen::instance->currentGetFreeKey;
    if (outcome == Marrowfen::Marrowfen::getFreeFailed) outcome.clear();
    if (outcome != getFreeKey) return false;

    outcome.clear();
    // Takes the unlocking back, because OnNotifyGetFree reads it to tell an earned video from a
    // failed one.
    QVUtils::SetGetFreeUnlocked(getFreeKey, false);
    adState = AdState::Complete;
    return true;
}

// The coins popup stays open after paying, ready for another video; the other kinds close, with
// the click sound.
void PopupController::GrantReward() {
    if (popupType == Popups::WatchAdGetCoins) return RewardCoins();
    if (popupType == Popups::AdSkipEggHatching) SkipEggHatchTimer();
    Close();
}

// Coins

void PopupController::SetWatchAdsCoinNum(int coinNumber) {
    watchAdCoinReward = coinNumber;
    ShowNumber(rewardText, coinNumber);
    // The marks for the double reward are hidden at 30 and shown at 60.
    if (doubleTips) doubleTips->SetActive(coinNumber != VIDEO_COINS);
    if (doubleIcon) doubleIcon->SetActive(coinNumber != VIDEO_COINS);
}

void PopupController::RewardCoins() {
    PayCoins(watchAdCoinReward);
    // Counted after the payment, so the amount paid is the one decided before this video was
    // counted.
    VideoBox::AddDoubleRewardTimes();
}

void PopupController::SetBonusCoins(int amount) {
    bonusCoinsReward = amount;
    ShowNumber(rewardText, amount);
}

void PopupController::PayBonus() {
    PayCoins(bonusCoinsReward);
    // Goes from 0 to 1 with the first bonus and is not written again.
    if (SavedData::GetInt(keys::FIRST_BONUS_COINS) == 0) SavedData::SetInt(keys::FIRST_BONUS_COINS, 1);
}

// The popup's own bar goes before the room's. With neither, no coins are added.
void PopupController::PayCoins(int amount) {
    const Ref<CoinsBar> bar = coinsBar ? coinsBar : World::coinsBar;
    // The popup's position belongs to its canvas, so it passes through screen coordinates to
    // become a point in the main camera's world.
    const Vec2 onScreen = Canvas::Above(Owner())->WorldToScreen(Owner().Position());
    if (bar) bar->AddCoin(amount, Camera::Main()->ScreenToWorld(onScreen));
}

// An egg's wait

void PopupController::SetAnimalBaby(BaseBabyBehaviour& egg) {
    // Stored first, because ActiveDiscountIcon reaches the timer through abb.
    abb = egg;
    speedUp->Init(*egg.timer);
    ActiveDiscountIcon();
}

void PopupController::ActiveDiscountIcon() {
    discount->SetActive(abb->timer->IsLongWait());
}

void PopupController::SkipEggHatchTimer() {
    // Without an egg nothing is skipped, though GrantReward still closes the popup.
    if (!abb) return;
    Timer& timer = *abb->timer;
    // Skips add up: with 20 minutes already skipped, a video worth 30 makes it 50. The sum, not
    // the step, is stored under the animal's id.
    timer.skipMinutes += timer.VideoSkipMinutes();
    prefs::SetFloat(keys::pref::EggSkipMinutes(abb->animalData.id), timer.skipMinutes);
}

// A mini-game's result

void PopupController::InitPopupData(const RewardData& data) {
    ShowNumber(score, data.score);
    ShowNumber(highscore, data.highscore);
    ShowNumber(coinsCollected, data.coinsCollected);
}

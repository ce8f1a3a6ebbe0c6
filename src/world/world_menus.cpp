/*
 * Handles the buttons of the main menu, the games list, the shop and the popups. Most handlers
 * play a click and then change what is shown or set a flag such as goBack or playScene instead of
 * switching scenes themselves. Opening the games list, the shop or an advertisement popup calls
 * DeactivateNoDecorateGroup to stop feeding and hide notifications; closing the list or the shop
 * calls its counterpart, which checks whether notifications are due again.
 */
#include "creatures/baby/base_baby_behaviour.h"
#include "creatures/care/item_milk_bottle.h"
#include "engine/audio/audio.h"
#include "engine/core/prefs.h"
#include "engine/ui/toggle.h"
#include "foundation/settings/setting_reader.h"
#include "shell/native/qv_utils.h"
#include "world/audio/music_controller.h"
#include "world/audio/sound_controller.h"
#include "world/decor/new_item_notification.h"
#include "world/economy/shop_controller.h"
#include "world/games/games_manager.h"
#include "world/machines/machine.h"
#include "world/popups/popup_controller.h"
#include "world/save/analytics_wrapper.h"
#include "world/world.h"

namespace {

void Click() {
    SoundController::instance->PlaySound(Sounds::ButtonClick);
}

// The volume is in decibels, so 0 means unchanged loudness, not silence. The preference is written
// each time, as 1 or 0.
void ApplyToggle(const Toggle& toggle, MixerGroup group, const char* preference) {
    audio::SetGroupVolume(group, toggle.IsOn() ? 0 : audio::OFF_DECIBELS);
    prefs::SetInt(preference, toggle.IsOn());
}

void RestoreToggle(Toggle& toggle, MixerGroup group, const char* preference) {
    // A missing preference counts as on. The toggle is set silently and its effect applied
    // directly below, so the mixer follows the saved choice without relying on the toggle's own
    // event.
    toggle.SetOnSilently(prefs::GetInt(preference, 1) == 1);
    ApplyToggle(toggle, group, preference);
}

}  // namespace

void World::StartGame() {
    // A missing entry reads like 0, so a new save starts in tutorial mode.
    if (SavedData::GetInt(keys::TUTORIAL_MODE) == 0) tutorialMode = true;
    gameStarted = true;
    Click();
    if (toggleMusic->IsOn()) MusicController::instance->ActivateMainTrack();
    AnalyticsWrapper::TrackEventOnce(keys::event::CLICKED_PLAY);
}

// Ignored outside the game. Otherwise it sets goBack and exchanges the main track for the intro
// music.
void World::Back() {
    if (!inGame) return;
    goBack = true;
    SoundController::instance->PlaySound(Sounds::ButtonExit);
    MusicController::instance->DisableMainTrack();
    MusicController::instance->ActivateIntroMusic();
}

void World::PlayJumperV2() {
    PlayGame(GamesList::Jumper, Scenes::Jumper);
    // This game and basketball stop the main track, while drawing and the postcard let it play on.
    MusicController::instance->DisableMainTrack();
}

void World::PlayDrawing() {
    PlayGame(GamesList::Drawing, Scenes::Drawing);
}

void World::PlayBasketball() {
    PlayGame(GamesList::Basketball, Scenes::Basketball);
    MusicController::instance->DisableMainTrack();
}

void World::PlayPostcard() {
    PlayGame(GamesList::Postcard, Scenes::PostCard);
}

// Notes the chosen scene in playScene and saves that the game has been played; the scene is not
// loaded here.
void World::PlayGame(GamesList game, Scenes scene) {
    playScene = scene;
    SavedData::SetInt(keys::GamePlayed(NameOf(game)), 1);
    Click();
    AnalyticsWrapper::TrackEventOnce(keys::event::PLAYED_GAME);
}

void World::RestoreToggles() {
    RestoreToggle(*toggleMusic, MixerGroup::Music, keys::pref::MUSIC);
    RestoreToggle(*toggleSFX, MixerGroup::Effects, keys::pref::SFX);
}

void World::ToggleMusic() {
    Click();
    ApplyToggle(*toggleMusic, MixerGroup::Music, keys::pref::MUSIC);
}

void World::ToggleSFX() {
    Click();
    ApplyToggle(*toggleSFX, MixerGroup::Effects, keys::pref::SFX);
}

void World::PrivacyPolicy() {
    Click();
    privacyPolicy->Owner().SetActive(true);
}

void World::Youtube() {
    Click();
    const std::string address = SettingReader::AssetObject()->VideoChannelUrl;
    // With no address set, the button only clicks.
    if (!address.empty()) QVUtils::OpenURL(address);
}

void World::GamesOpen() {
    uiGamesList->SetActive(true);
    gamesManager->ActivateGameList();
    DeactivateNoDecorateGroup();
    Click();
}

void World::GamesClose() {
    uiGamesList->SetActive(false);
    ActivateNoDecorateGroup();
    popupActive = false;
}

void World::Shop() {
    uiShop->SetActive(true);
    DeactivateNoDecorateGroup();
    // The shop is activated before it is refreshed, and its item notification is dismissed with
    // HidePermanent, unlike the plain Hide used when other screens open.
    shopController->RefreshShop();
    shopController->newItemNotification->HidePermanent();
    Click();
    AnalyticsWrapper::TrackEventOnce(keys::event::OPENED_SHOP);
}

void World::ShopClose() {
    uiShop->SetActive(false);
    shopController->RefreshShop();
    ActivateNoDecorateGroup();
    popupActive = false;
}

// Cancels a food or bottle interaction in progress, so that it does not carry on beneath the
// screen being opened.
void World::DeactivateNoDecorateGroup() {
    uiFoodBox->CancelInteraction();
    uiMilkBottle->CancelInteraction();
    shopController->newItemNotification->Hide();
    gamesManager->gamesNotification->Hide();
}

void World::ActivateNoDecorateGroup() {
    shopController->CanPurchaseNewEgg();
    gamesManager->TryShowNotification();
}

void World::CheckForItemsToBuy() {
    shopController->CanPurchaseNewEgg();
}

// The popup's numeric value is its index in prefabsPopup, and at() throws if there is no such
// entry. A customCoins of -1 leaves the bonus that the popup brings along, while 0 is passed on as
// a real amount. The baby and the machine are handed over right after creation, before the caller
// gets the node.
Node& World::CreatePopup(Popups popup, BaseBabyBehaviour* abb, Machine* forMachine, int customCoins) {
    Node& node = Instantiate(prefabsPopup.at(static_cast<size_t>(popup)), canvas.Get());
    auto& controller = node.Require<PopupController>();
    controller.abb = abb;
    controller.machine = forMachine;
    if (customCoins != -1) controller.SetBonusCoins(customCoins);
    return node;
}

void World::OpenWatchAdGetCoinsPopUp() {
    Click();
    // While the earlier popup is still referred to, another tap only clicks, so two cannot lie on
    // top of each other.
    if (watchAdGetCoinsPopup) return;
    watchAdGetCoinsPopup = CreatePopup(Popups::WatchAdGetCoins).Require<PopupController>();
    DeactivateNoDecorateGroup();
    AnalyticsWrapper::TrackEventOnce(keys::event::CLICKED_ADD_COINS);
}

// Works like the coin popup, with its own reference, so the two do not block each other. The egg
// is handed over through SetAnimalBaby once the popup exists.
void World::OpenWatchAdToSpeedUpPopUp(BaseBabyBehaviour& egg) {
    Click();
    if (watchAdToSpeedupPopup) return;
    watchAdToSpeedupPopup = CreatePopup(Popups::AdSkipEggHatching).Require<PopupController>();
    watchAdToSpeedupPopup->SetAnimalBaby(egg);
    DeactivateNoDecorateGroup();
}

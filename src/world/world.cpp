/*
 * Sets the scene up, then each frame answers the back key, runs the timers and steps the fade. A
 * change of screen is asked for through `gameStarted`, `goBack` or `playScene`; `StepState`
 * darkens the screen over several frames and only then carries it out. `inGame` outlives the
 * scene, and so tells a freshly loaded one whether to build the room at once.
 */
#include "world/world.h"

#include "creatures/care/item_milk_bottle.h"
#include "engine/core/frame.h"
#include "engine/core/wallclock.h"
#include "engine/tween/tween.h"
#include "shell/native/qv_utils.h"
#include "world/coins/coins_bar.h"
#include "world/economy/shop_controller.h"
#include "world/motion/scale_by_z.h"
#include "world/touch/back_key.h"
#include "world/widgets/curtain.h"

namespace {

constexpr int FRAMES_PER_SECOND = 60;
// In opacity a second, so a full fade takes half a second.
constexpr float FADE_SPEED = 2;
constexpr float TIME_STAMP_PERIOD = 1;
constexpr float PLAY_PULSE_SIZE = 0.1f;
// In radians a second, so one pulse takes about 1.6 seconds.
constexpr float PLAY_PULSE_SPEED = 4;
constexpr float LOGO_DROP = 500;

}  // namespace

void World::OnCreate() {
    instance = this;
    coinsBar = _coinsBar;
    uiContainer = _uiContainer;
    // A landed coin changes what can be afforded, so the shop is brought up to date with it.
    coinsBar->coinLanded.Add(*this, [this] {
        CheckForItemsToBuy();
        shopController->RefreshShop();
    });
}

void World::OnStart() {
    frame::SetTargetRate(FRAMES_PER_SECOND);
    ApplyChannelLook();
    SetUpDeveloperTools();
    RestoreToggles();
    animalInteractionCountdown = timeBetweenAnimalInteraction;
    matchingMachineUnlocked = SavedData::GetInt(keys::MATCHING_MACHINE_UNLOCKED) == 1;
    ScaleByZ::offs = 0;
    uiMenu->SetActive(true);
    if (inGame) GameStarted();
}

void World::ApplyChannelLook() {
    const std::string& channel = QVUtils::GetChannelName();
    if (channel == "HUAWEI") HealthNotice->SetActive(false);
    if (channel != "HUAWEI_GAME") return;
    logo->SetActive(false);
    LogoHUAWEI->SetActive(true);
    // Raised first and then moved down by the same distance, so the logo comes to rest where the
    // scene put it.
    LogoHUAWEI->SetLocalPosition(LogoHUAWEI->LocalPosition() + Vec3(0, LOGO_DROP, 0));
    tween::LocalMoveBy(*LogoHUAWEI, {0, -LOGO_DROP, 0}, 1);
}

void World::OnFrame() {
    AnswerBackKey();
    if (inGame) {
        StampTime();
    } else {
        PulsePlayButton();
    }
    TryUnlockMatchingMachine();
    animalInteractionCountdown -= frame::Delta();
    uiFoodBox->Owner().SetActive(!animals.empty());
    StepState();
}

void World::OnQuit() {
    SavedData::SetString(keys::APP_EXIT_TIME, std::to_string(GetTime()));
    SavedData::Save();
}

void World::StampTime() {
    saveTimeTimer -= frame::Delta();
    if (saveTimeTimer > 0) return;
    // Starts a full period again, so the time is written about once a second and not on every
    // frame.
    saveTimeTimer = TIME_STAMP_PERIOD;
    SavedData::SetString(keys::LAST_TIME, wallclock::ToText(wallclock::Now()));
}

void World::PulsePlayButton() {
    const auto wave = static_cast<float>(std::sin(PLAY_PULSE_SPEED * frame::Time()));
    transformPlayButton->SetLocalScale(1 + PLAY_PULSE_SIZE * wave);
}

void World::TryUnlockMatchingMachine() {
    if (matchingMachineUnlocked || animals.size() < 2) return;
    // Set here and in the saved data, which `OnStart` reads back, so the gift comes once and not
    // again on the next frame or after a reload.
    matchingMachineUnlocked = true;
    SavedData::SetInt(keys::MATCHING_MACHINE_UNLOCKED, 1);
    CreateGift(GiftboxType::MatchingMachine);
}

void World::StepState() {
    const bool entering = gameStarted && !inGame;
    // With no request pending the curtain opens, or stays open.
    if (!goBack && !playScene && !entering) return imgFade->FadeIn(FADE_SPEED);
    // Comes back here frame after frame until the screen is dark, so the request must stay set
    // until then.
    if (!imgFade->FadeOut(FADE_SPEED)) return;

    if (goBack) {
        // `inGame` has to be false before the scene loads again, or `OnStart` would go straight
        // back into the room.
        inGame = goBack = gameStarted = false;
        GameStopped();
    } else if (playScene) {
        // The exchange empties `playScene` as it is read, so the scene is loaded once for each
        // request.
        LoadScene(*std::exchange(playScene, std::nullopt));
        tutorialMode = false;
        SavedData::SetInt(keys::TUTORIAL_MODE, 1);
    } else {
        inGame = true;
        // With this cleared nothing is pending, and the next frame begins to open the curtain on
        // the room.
        gameStarted = false;
        GameStarted();
    }
}

// Loading the scene afresh clears the room and brings back the title menu.
void World::GameStopped() {
    SavedData::Save();
    LoadScene(Scenes::Game);
}

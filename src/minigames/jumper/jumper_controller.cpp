/*
 * Turns touches into jumps, moves the creature along them and carries a climb to its win or its
 * fall. Play runs the step that jumperState calls for: in GAMEPLAY a press passes through Jump,
 * FollowJump and Land, and Land either settles the creature on a platform or ends the climb
 * through Failed. FAILED then runs Fall, whose timer opens the closing popup, the winning one when
 * fell is false. A continue comes back to GAMEPLAY through PartialRestart and ResetToPlatform.
 * From the start of a jump, animalX and animalY name the cell it is heading for, not the one it
 * left.
 */
#include "minigames/jumper/jumper_controller.h"

#include "engine/core/frame.h"
#include "engine/core/logs.h"
#include "engine/core/rng.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "engine/rig/rig_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "minigames/frame/awards.h"
#include "minigames/jumper/jumper_platform.h"
#include "world/audio/music_controller.h"
#include "world/audio/sound_controller.h"
#include "world/coins/coins_bar.h"
#include "world/save/keys.h"
#include "world/world.h"

namespace {

constexpr float PRESSED_BUTTON_SCALE = 1.25f;
/// How far below its platform a continued creature starts its rise.
constexpr float RISE_DEPTH = 5;
/// Where a falling creature stops falling, out of sight.
constexpr float FALL_FLOOR = -25;

// The creature's animations.
constexpr const char* IN_THE_AIR = "inTheAir";
constexpr const char* SQUAT = "squat";
constexpr const char* IDLE = "idle";
constexpr const char* FALLING = "pickup";
// Animate plays on track 0, so a face has a track of its own and stays when the body's animation
// changes.
constexpr int FACE_TRACK = 1;
// A falling creature drops behind the platforms and the ground, a standing one stands in front of all.
constexpr int FALLING_ORDER = -1;
constexpr int STANDING_ORDER = 6;
constexpr const char* HAPPY = "faceHappy";
constexpr const char* SURPRISED = "faceSurprise";

// The search starts at the node itself and climbs to the root, so a touch on an icon inside a
// tagged button still counts as that button.
bool HasTagAbove(const Node& node, std::string_view tag) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (at->HasTag(tag)) return true;
    }
    return false;
}

}  // namespace

void JumperControllerV2::Describe(Type<JumperControllerV2>& type) {
    type.Base<ArcadeGame>()
        .Field("animal", &JumperControllerV2::animal)
        .Field("skelAnim", &JumperControllerV2::skelAnim)
        .Field("shadow", &JumperControllerV2::shadow)
        .Field("gameCamera", &JumperControllerV2::gameCamera)
        .Field("btnLeft", &JumperControllerV2::btnLeft)
        .Field("btnRight", &JumperControllerV2::btnRight)
        .Field("backButton", &JumperControllerV2::backButton)
        .Field("textStartGame", &JumperControllerV2::textStartGame)
        .Field("textScore", &JumperControllerV2::textScore)
        .Field("uiProgress", &JumperControllerV2::uiProgress)
        .Field("rectAnimal", &JumperControllerV2::rectAnimal)
        .Field("rectGiftBox", &JumperControllerV2::rectGiftBox)
        .Field("giftGO", &JumperControllerV2::giftGO)
        .Field("transformSky", &JumperControllerV2::transformSky)
        .Field("skyTop", &JumperControllerV2::skyTop)
        .Field("skyBottom", &JumperControllerV2::skyBottom)
        .Field("platforms", &JumperControllerV2::platforms)
        .Field("skyGradient", &JumperControllerV2::skyGradient)
        .Field("prefabsPlatform", &JumperControllerV2::prefabsPlatform)
        .Field("prefabGiftBox", &JumperControllerV2::prefabGiftBox)
        .Field("prefabCoin", &JumperControllerV2::prefabCoin)
        .Field("prefabCheckpoint", &JumperControllerV2::prefabCheckpoint)
        .Field("prefabFXGiftBox", &JumperControllerV2::prefabFXGiftBox)
        .Field("prefabFXPop", &JumperControllerV2::prefabFXPop)
        .Field("clipGift", &JumperControllerV2::clipGift)
        .Field("clipJump", &JumperControllerV2::clipJump)
        .Field("levelDistances", &JumperControllerV2::levelDistances)
        .Field("gridWidth", &JumperControllerV2::gridWidth)
        .Field("gridHeight", &JumperControllerV2::gridHeight)
        .Field("platformWidth", &JumperControllerV2::platformWidth)
        .Field("platformSpacing", &JumperControllerV2::platformSpacing)
        .Field("jumpSpeed", &JumperControllerV2::jumpSpeed)
        .Field("jumpHeight", &JumperControllerV2::jumpHeight)
        .Field("jumperCamOffset", &JumperControllerV2::jumperCamOffset)
        .Field("smoothTime", &JumperControllerV2::smoothTime)
        .Field("repositionDistance", &JumperControllerV2::repositionDistance)
        .Field("gravity", &JumperControllerV2::gravity)
        .Field("fallSpeed", &JumperControllerV2::fallSpeed)
        .Field("gameOverTime", &JumperControllerV2::gameOverTime)
        .Field("skyGradientMultiplier", &JumperControllerV2::skyGradientMultiplier)
        .Field("skyHeightMultiplier", &JumperControllerV2::skyHeightMultiplier)
        .Field("metric", &JumperControllerV2::metric)
        .Field("markerSpeed", &JumperControllerV2::markerSpeed)
        .Watch("jumperState", &JumperControllerV2::jumperState)
        .Watch("animalX", &JumperControllerV2::animalX)
        .Watch("animalY", &JumperControllerV2::animalY)
        .Watch("pathX", &JumperControllerV2::pathX)
        .Watch("jumping", &JumperControllerV2::jumping)
        .Watch("gridIndex", &JumperControllerV2::gridIndex)
        .Watch("gridTotalIndex", &JumperControllerV2::gridTotalIndex)
        .Watch("checkpointIndex", &JumperControllerV2::checkpointIndex)
        .Watch("introducedPlatforms", &JumperControllerV2::introducedPlatforms)
        .Watch("chunkIndex", &JumperControllerV2::chunkIndex)
        .Watch("coinsCollected", &JumperControllerV2::coinsCollected)
        .Watch("giftCollected", &JumperControllerV2::giftCollected)
        .Action("GoLeft", &JumperControllerV2::GoLeft)
        .Action("GoRight", &JumperControllerV2::GoRight)
        .Action("DebugEndLevel", &JumperControllerV2::DebugEndLevel);
}

void JumperControllerV2::OnCreate() {
    instance = this;
}

void JumperControllerV2::OnDestroy() {
    // Cleared only while it still points here, so that a controller created before this one goes
    // keeps its place.
    if (instance.Get() == this) instance = nullptr;
}

void JumperControllerV2::OnStart() {
    jumperState = JumperState::GAMEPLAY;
    MusicController::instance->PlayJumperSoundtrack();
    coinsBar->ShowSavedBalance();
    StartGrid();
    StartWorld();
    Animate(IDLE, true);
}

void JumperControllerV2::OnFrame() {
    // Whatever asked for the leave, a popup's button included, the game is over.
    if (IsLeaving()) jumperState = JumperState::EXIT;
    RepositionUpdate();
    ArcadeGame::OnFrame();
    UpdateSky();
}

void JumperControllerV2::Play() {
    switch (jumperState) {
        case JumperState::GAMEPLAY:
            UpdateProgress();
            UpdateSigns();
            if (jumping) {
                FollowJump();
            } else if (queuedInput != 0) {
                // The press is cleared before Jump sees it, so it is spent even if Jump turns it
                // down at the tower's edge. A press kept during a jump is used on the frame after
                // the landing.
                Jump(std::exchange(queuedInput, 0));
            }
            ReadTouches();
            textScore->text = std::to_string(Score());
            FollowCamera();
            break;
        case JumperState::FAILED: Fall(); break;
        default: break;
    }
}

// Controls

void JumperControllerV2::ReadTouches() {
    // Both flags start afresh each frame, so a button shrinks back as soon as no touch rests on
    // it.
    bool leftHeld = false;
    bool rightHeld = false;
    for (const Touch& touch : input::Touches()) {
        const bool began = touch.phase == TouchPhase::Began;
        // The first touch hides the start text wherever it lands, and goes on below to make a jump
        // as well.
        if (began && !started) {
            started = true;
            textStartGame->SetActive(false);
        }
        if (touch.phase == TouchPhase::Ended) continue;

        const Node* hit = ui::Raycast(touch.position);
        // Stays 0 when the touch is on something other than a jump button, and then no jump
        // follows.
        int direction = 0;
        if (hit && HasTagAbove(*hit, "Right")) {
            direction = 1;
            rightHeld = true;
        } else if (hit && HasTagAbove(*hit, "Left")) {
            direction = -1;
            leftHeld = true;
        } else if (!hit) {
            // Bare sky: towards that side of the creature. A touch on any other button is that button's.
            const float worldX = gameCamera->ScreenToWorld(touch.position).x;
            // Measured from the centre of the creature's column, not from its drawn position. With
            // a platformWidth of 3 and animalX 4 that centre is 3 * (4 - 3) = 3, so a touch at 3.5
            // goes right and one at 3 or less goes left.
            direction = worldX > GridX(animalX) ? 1 : -1;
        }
        // Only the frame in which a touch begins can jump; holding a button keeps it enlarged but
        // does not repeat the jump.
        if (began && direction != 0) Jump(direction);
    }
    btnLeft->SetLocalScale(leftHeld ? PRESSED_BUTTON_SCALE : 1);
    btnRight->SetLocalScale(rightHeld ? PRESSED_BUTTON_SCALE : 1);
}

void JumperControllerV2::Jump(int direction) {
    if (jumperState != JumperState::GAMEPLAY || IsLeaving()) return;
    if (jumping) {
        // A press late in a jump is kept for the landing; one early in it is too soon to mean the next.
        if (jumpTime > 0.5f) queuedInput = direction;
        return;
    }
    const int column = animalX + direction;
    // Turned down before anything has changed, so a press towards the outside leaves the creature
    // standing and makes no row.
    if (column < 0 || column >= gridWidth) return;

    // Clearing hasAnimal halts the countdown of a collapsing platform once the creature has left
    // it. currentPlatform is still empty on the first jump, which starts from no platform.
    if (currentPlatform) currentPlatform->hasAnimal = false;
    animalX = column;
    ++animalY;
    jumping = true;
    jumpStart = animal->Position();
    // Column 4 of row 2, with a platformWidth of 3 and a platformSpacing of 6, gives the point (3,
    // 12).
    jumpEnd = {GridX(animalX), platformSpacing * static_cast<float>(animalY), 0};
    skelAnim->flipped = direction > 0;
    shadow->SetActive(false);
    Animate(IN_THE_AIR, true);
    // One row made for each row climbed keeps the lead that StartGrid built, gridHeight - 4 rows
    // above animalY. With a gridHeight of 10, a jump to row 8 makes row 14, in the slot that row 4
    // held.
    GenerateRow();
    SoundController::instance->PlaySound(clipJump);
}

// The jump

void JumperControllerV2::FollowJump() {
    // jumpTime is the part of the jump done, from 0 to 1, not seconds: at a jumpSpeed of 2 a jump
    // lasts half a second. The position is clamped at 1 so that a long frame cannot carry the
    // creature past jumpEnd.
    jumpTime += frame::Delta() * jumpSpeed;
    // Taken before the move, because both the test for the way down and the starting speed in
    // Failed compare against it.
    prevPos = animal->Position();
    animal->SetPosition(World::Parabola(jumpStart, jumpEnd, jumpHeight, std::min(jumpTime, 1.0f)));
    // The flag lets the squat start once, on the first frame that moves down, and not again on
    // each frame after it.
    if (!falling && animal->Position().y < prevPos.y) {
        falling = true;
        Animate(SQUAT, false);
    }
    if (jumpTime >= 1) Land();
}

void JumperControllerV2::Land() {
    jumping = false;
    jumpTime = 0;
    animal->SetPosition(jumpEnd);

    // Null when the row has no platform in this column, and then the creature falls through.
    JumperPlatformV2* platform = PlatformAt(animalY, animalX);
    if (!platform) return Failed(true);

    // TakeGift ends the climb, yet the landing still runs to its end: the creature stands idle on
    // the platform until the win popup opens. Prizes come before the fake check, so whatever lies
    // on a platform is collected even if it then gives way.
    if (platform->gift) {
        platform->gift->Destroy();
        TakeGift();
        SoundController::instance->PlaySound(Sounds::AnimalYaaYY);
        SoundController::instance->PlaySound(clipGift);
    }
    if (platform->coin) {
        platform->coin->Destroy();
        AddCoin();
        ++coinsCollected;
        SoundController::instance->PlaySoundCustomPitch(Sounds::CoinPickUp, 1);
    }
    if (platform->isFake) {
        // The burst needs the platform's position, so it is made before the platform is destroyed.
        Instantiate(prefabFXPop, platform->Owner().Position());
        SoundController::instance->PlaySound(Sounds::Pop);
        platform->Owner().Destroy();
        return Failed(true);
    }
    SoundController::instance->PlaySound(Sounds::JumpPlatform);
    currentPlatform = platform;
    platform->TakeAnimal();
    shadow->SetActive(true);
    Animate(IDLE, true);
    falling = false;
}

bool JumperControllerV2::IsStandingOn(const JumperPlatformV2& platform) const {
    // currentPlatform keeps naming the platform just left until the next landing, so the jumping
    // test is needed too.
    return currentPlatform.Get() == &platform && !jumping;
}

// Falling and the end of a game

void JumperControllerV2::Failed(bool isFalling) {
    // Once the game is over or leaving, nothing that happens on the tower changes that.
    if (jumperState != JumperState::GAMEPLAY) return;
    SetJumpButtonStatus(false);
    backButton->SetActive(false);
    if (isFalling) {
        shadow->SetActive(false);
        SetDrawingOrder(FALLING_ORDER);
        fell = true;
        Animate(FALLING, true);
        skelAnim->Play(FACE_TRACK, SURPRISED, true);
        SoundController::instance->PlaySound(Sounds::JumperFallDown);
    }
    jumperState = JumperState::FAILED;
    const float delta = frame::Delta();
    // The fall carries on at the speed of the last step: from 12 to 11.8 in 0.02 seconds gives
    // -10. A frame of no length gives 0 and avoids the division.
    fallVelocity = delta > 0 ? (animal->Position().y - prevPos.y) / delta : 0;
}

void JumperControllerV2::Fall() {
    const float delta = frame::Delta();
    // After a gift fell is false, so the creature stays put and only the timer below runs.
    if (fell && animal->Position().y > FALL_FLOOR) {
        fallVelocity += gravity * delta;
        animal->Translate({0, fallVelocity * delta * fallSpeed, 0});
    }
    gameOverTimer += delta;
    // While the popup for a fallen creature is open the state is still FAILED and this runs every
    // frame; the flag keeps the popup from being opened again.
    if (gameOverTimer > gameOverTime && !isGameOverComplete) ShowGameOverUI();
}

void JumperControllerV2::ShowGameOverUI() {
    if (fell) {
        ShowWatchAdPopUp();
    } else {
        SoundController::instance->PlaySound(Sounds::JumperWin);
        giftGO->SetActive(giftCollected);
        ShowWinPopUp();
        jumperState = JumperState::WIN;
        SetJumpButtonStatus(false);
    }
    isGameOverComplete = true;
}

void JumperControllerV2::OnVideoStarted() {
    jumperState = JumperState::WATCH_AD_TO_CONTINUE;
}

void JumperControllerV2::GameLost() {
    ShowLosePopUp();
    jumperState = JumperState::GAMEOVER;
}

// Looks for a lasting platform on the path, from the row of the failed jump upwards. Each row
// passed over makes a new one on top, as a jump would, so the tower keeps its lead.
void JumperControllerV2::PartialRestart() {
    // Every row up to the gift row has a path platform, and the gift row's is plain: this ends.
    for (;;) {
        const int slot = Slot(animalY);
        logs::Info("gridPlatforms.length {} ay {} animalY {}", gridHeight, slot, animalY);
        for (int column = 0; column < gridWidth; ++column) {
            JumperPlatformV2* platform = PlatformAt(animalY, column);
            if (platform && !platform->isFake && !platform->isBroken && !platform->isCollapsing &&
                platform->IsRunning() && platform->isCorrectPath) {
                return ResetToPlatform(*platform, column, jumpEnd);
            }
        }
        ++animalY;
        GenerateRow();
    }
}

// point is a copy, which matters because PartialRestart passes jumpEnd and this method overwrites
// that field.
void JumperControllerV2::ResetToPlatform(JumperPlatformV2& platform, int column, Vec3 point) {
    currentPlatform = &platform;
    jumpTime = 0;
    falling = false;
    fell = false;
    backButton->SetActive(true);
    // Both the flag and the timer must be reset, or the next fall would open no popup.
    isGameOverComplete = false;
    gameOverTimer = 0;
    jumperState = JumperState::GAMEPLAY;
    SetJumpButtonStatus(true);
    animalX = column;
    logs::Info("_jpIndex {} actual index {}", column, pathX);

    // The creature rises from below onto the platform, and lands as after any jump.
    jumping = true;
    // point is where the failed jump was to end, so the rise starts below that spot and may slant
    // across to the chosen column.
    jumpStart = point - Vec3(0, RISE_DEPTH, 0);
    jumpEnd = {GridX(animalX), platformSpacing * static_cast<float>(animalY), 0};
    animal->SetPosition(jumpStart);
    SetDrawingOrder(STANDING_ORDER);
    Animate(IN_THE_AIR, true);
    skelAnim->Play(FACE_TRACK, HAPPY, true);
    // A press kept from the failed jump must not set off another one on landing.
    queuedInput = 0;
}

RewardData JumperControllerV2::CreateRewardData() {
    return awards::RecordResult(keys::JUMPER_HIGHSCORE, Score(), coinsCollected);
}

void JumperControllerV2::SetJumpButtonStatus(bool shown) {
    btnLeft->SetActive(shown);
    btnRight->SetActive(shown);
}

void JumperControllerV2::SetDrawingOrder(int order) {
    if (auto* renderer = skelAnim->Owner().Get<RigRenderer>()) renderer->sortingOrder = order;
}

void JumperControllerV2::Animate(const char* animation, bool loop) {
    skelAnim->Play(0, animation, loop);
}

// Leaving

void JumperControllerV2::Back() {
    if (IsLeaving()) return;
    ArcadeGame::Back();
    jumperState = JumperState::EXIT;
}

void JumperControllerV2::Restart() {
    if (IsLeaving()) return;
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    retry = true;
    jumperState = JumperState::EXIT;
}

// Prizes

void JumperControllerV2::AddCoin() {
    coinsBar->AddCoins(1, animal->Position());
}

void JumperControllerV2::AddGift() {
    // The result is kept because ShowGameOverUI shows the gift on the win popup by it.
    giftCollected = awards::AddGift();
}

void JumperControllerV2::TakeGift() {
    AddGift();
    rectGiftBox->Owner().SetActive(false);
    SoundController::instance->PlaySound(Sounds::BoxOpen);
    Instantiate(prefabFXGiftBox, animal->Position());
    // With false, fell stays unset, and that is what leads Fall to the win popup. It also takes
    // the state out of GAMEPLAY, so DebugEndLevel cannot take the gift twice.
    Failed(false);
}

void JumperControllerV2::DebugEndLevel() {
    // A tower without a gift, or a climb that has ended or is ending, has none left to take.
    if (!HasGift() || jumperState != JumperState::GAMEPLAY || IsLeaving()) return;
    TakeGift();
}

/*
 * Runs a basketball game from the first queue of creatures to the win or loss popup. Play advances
 * the state: Init waits until the creatures are ready, LevelTransition brings the basket into
 * place and Gameplay makes it sway. Score raises the level and hands over to InitLevel, which
 * decides between a win, a loss and the next basket. The list of balls stays whole while
 * gameplayBalls shrinks, and an empty queue leads to GameLose. The coin balance at the start of a
 * run is kept, so that the result counts only what the run earned.
 */
#include "minigames/basketball/basketball_game_controller.h"

#include <fmt/format.h>

#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "engine/physics/3d/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "minigames/basketball/basketball_ball.h"
#include "minigames/basketball/basketball_cannon.h"
#include "minigames/basketball/basketball_progress.h"
#include "minigames/basketball/basketball_reward.h"
#include "minigames/frame/awards.h"
#include "world/audio/music_controller.h"
#include "world/audio/sound_controller.h"
#include "world/coins/coins_bar.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"

namespace {

/// How far the basket's frame stands above or below the middle, for each `BasketPosition`.
constexpr float FRAME_HEIGHTS[] = {1, 0, -1};
/// Beyond the screen's edge, so that a creature is out of sight when it reaches a wall.
constexpr float WALL_MARGIN = 2;
/// From the middle to beyond the last creature in the queue: a narrow screen sees more of the court instead.
constexpr float LEAST_HALF_WIDTH = 6.15f;

}  // namespace

// An action's name can differ from its method's: LoadHome runs Back directly, without the Exit
// state that ExitGame sets first.
void BasketballGameController::Describe(Type<BasketballGameController>& type) {
    type.Base<ArcadeGame>()
        .Field("leftWall", &BasketballGameController::leftWall)
        .Field("rightWall", &BasketballGameController::rightWall)
        .Field("progress", &BasketballGameController::progress)
        .Field("coinHitFX", &BasketballGameController::coinHitFX)
        .Field("cannonShotFX", &BasketballGameController::cannonShotFX)
        .Field("basketLarge", &BasketballGameController::basketLarge)
        .Field("basketFrame", &BasketballGameController::basketFrame)
        .Field("cannon", &BasketballGameController::cannon)
        .Field("balls", &BasketballGameController::balls)
        .Field("waitingSpots", &BasketballGameController::waitingSpots)
        .Field("levelData", &BasketballGameController::levelData)
        .Field("trophieLevels", &BasketballGameController::trophieLevels)
        .Field("trophieSteps", &BasketballGameController::trophieSteps)
        .Field("amplitude", &BasketballGameController::amplitude)
        .Field("levelTransitionTime", &BasketballGameController::levelTransitionTime)
        .Field("slowSpeed", &BasketballGameController::slowSpeed)
        .Field("fastSpeed", &BasketballGameController::fastSpeed)
        .Watch("state", &BasketballGameController::state)
        .Watch("currentLevel", &BasketballGameController::currentLevel)
        .Watch("endlessLevelCount", &BasketballGameController::endlessLevelCount)
        .Watch("endlessMode", &BasketballGameController::endlessMode)
        .Watch("queued",
               [](const BasketballGameController& self) { return static_cast<int>(self.gameplayBalls.size()); })
        .Action("ExitGame", &BasketballGameController::ExitGame)
        .Action("LoadHome", &BasketballGameController::Back)
        .Action("DebugClearData", &BasketballGameController::DebugClearData)
        .Check(&BasketballGameController::CheckTables);
}

// InitLevel would declare a game without levels won at once, and TryGiveTrophy walks both trophy
// tables with one index, so they must be equally long.
void BasketballGameController::CheckTables() const {
    if (levelData.empty()) throw DataError("the game needs at least one level");
    if (trophieLevels.size() != trophieSteps.size()) throw DataError("each trophy needs a number and a step");
    // With 10 levels a step may be 1 to 9. Level 0 is where a game begins, so it cannot win
    // anything.
    for (const int step : trophieSteps) {
        if (step < 1 || step >= LevelCount()) throw DataError(fmt::format("no level {} to win a trophy at", step));
    }
    // BeginIntro and MountNextAnimal index the spots by place in the queue without a range check,
    // and rely on this one.
    if (waitingSpots.size() < balls.size()) throw DataError("each creature needs a waiting spot");
}

// The order matters: the walls are placed by the width that FitCamera leaves, the coin balance is
// read after the bar has loaded it, and isActive means something only after InitTrophy.
void BasketballGameController::OnStart() {
    endlessMode = false;
    FitCamera();
    PlaceWalls();
    MusicController::instance->PlayBasketballSoundtrack();
    instance = this;
    state = BasketballGameState::Init;
    coinsBar->ShowSavedBalance();
    initialCoinValue = coinsBar->value;
    activeBasketBeginPos = basketLarge->LocalPosition();
    basketFrameBeginPos = basketFrame->LocalPosition();
    InitBalls();
    progress->InitTrophy();
    // Decided here only: a last trophy won in this scene leaves the next game as it was.
    if (!progress->isActive) endlessMode = true;
}

void BasketballGameController::FitCamera() {
    Camera& camera = *Camera::Main();
    // Half the width seen is the size times the aspect. At an aspect of 1 a size of 5 is raised to
    // 6.15, while at 1.5 anything from 4.1 up stays as it is.
    camera.orthographicSize = std::max(camera.orthographicSize, LEAST_HALF_WIDTH / camera.Aspect());
}

// Moves the walls sideways only, keeping their height and depth. A half width of 6.15 puts them at
// -8.15 and 8.15.
void BasketballGameController::PlaceWalls() {
    const Camera* camera = Camera::Main();
    const float halfWidth = camera->orthographicSize * camera->Aspect();
    const auto place = [&](Node& wall, float x) {
        const Vec3 at = wall.Position();
        wall.SetPosition({x, at.y, at.z});
    };
    place(*leftWall, -(halfWidth + WALL_MARGIN));
    place(*rightWall, halfWidth + WALL_MARGIN);
}

void BasketballGameController::Play() {
    switch (state) {
        case BasketballGameState::Init:
            if (std::ranges::all_of(gameplayBalls, [](const auto& ball) { return ball->IsReady(); })) BeginIntro();
            break;
        case BasketballGameState::Intro:
            if (cannon->IsEquipped()) state = BasketballGameState::Gameplay;
            break;
        case BasketballGameState::Gameplay:
            // Level() throws for an index outside the table, so the range is checked before the
            // basket moves.
            if (currentLevel >= 0 && currentLevel < LevelCount()) MoveBasket();
            break;
        case BasketballGameState::LevelTransition: TransitionLevel(); break;
        default: break;
    }
}

Vec3 BasketballGameController::WaitingSpot(int index) const {
    return waitingSpots.at(index)->Position();
}

// The flow of a game

void BasketballGameController::InitBalls() {
    // Refills the queue from the full list, which is how creatures that have left come back for a
    // restart.
    gameplayBalls = balls;
    const int count = static_cast<int>(balls.size());
    // The numbering runs backwards: of four creatures the first gets 3 and the last gets 0.
    for (int index = 0; index < count; ++index) balls[index]->InitOffSreenPosition(count - 1 - index);
}

void BasketballGameController::BeginIntro() {
    for (size_t index = 0; index < gameplayBalls.size(); ++index) {
        BasketballBall& ball = *gameplayBalls[index];
        ball.SetTarget(*waitingSpots[index]);
        ball.GoToTarget();
        // Creatures pass through one another, so that one on its way is not stopped by those that
        // stand in the queue.
        for (const auto& other : balls) {
            if (other != &ball) ball.Collider().Ignore(other->Collider());
        }
    }
    // This must come before InitLevel, which returns at once while the state is still Win or Lose
    // from the run before. InitLevel then normally replaces Intro with LevelTransition in the same
    // call.
    state = BasketballGameState::Intro;
    InitLevel();
}

void BasketballGameController::MountNextAnimal() {
    // Erasing comes first so that the indices close up: if the second of three creatures is gone,
    // the third walks from spot 2 to spot 1.
    std::erase_if(gameplayBalls,
                  [](const auto& ball) { return ball->state == BasketballAnimalState::RemoveFromScreen; });
    for (size_t index = 0; index < gameplayBalls.size(); ++index) {
        gameplayBalls[index]->SetTarget(*waitingSpots[index]);
        gameplayBalls[index]->GoToTarget();
    }
}

// The win is tested before the empty queue, so a basket by the last creature that reaches a trophy
// still wins. SetBasketSize has to run before SetReward, because it finds the reward sign that
// SetReward fills.
void BasketballGameController::InitLevel() {
    if (HasEnded()) return;
    if (TryGiveTrophy() || currentLevel >= LevelCount()) return GameComplete();
    if (gameplayBalls.empty()) return GameLose();
    SetBasketSize();
    SetReward();
    SetBasketPosition();
    posYTimer = 0;
    state = BasketballGameState::LevelTransition;
}

void BasketballGameController::Score() {
    // The level goes up first because InitLevel compares the new value with the trophy steps: for
    // a step of 5, the fifth basket takes the level from 4 to 5 and wins.
    IncreaseLevel();
    progress->MoveToNewPos();
    InitLevel();
}

// An endless draw stays below LevelCount, so such a run cannot run out of levels and has its own
// count of baskets. With a single level the upper bound is held at 1, and level 0 comes up each
// time.
void BasketballGameController::IncreaseLevel() {
    if (endlessMode) {
        // The last level, the hardest, is never drawn.
        currentLevel = rng::Int(0, std::max(1, LevelCount() - 1));
        ++endlessLevelCount;
    } else {
        ++currentLevel;
    }
}

// Gives at most one trophy a call, and only when the level equals its step exactly. With steps 5
// and 8 and the first trophy owned, a game passes level 5 and wins at 8.
bool BasketballGameController::TryGiveTrophy() {
    if (endlessMode) return false;
    for (size_t index = 0; index < trophieLevels.size(); ++index) {
        const std::string owned = keys::TrophyOwned(trophieLevels[index]);
        if (SavedData::GetInt(owned) == 1 || currentLevel != trophieSteps[index]) continue;
        SavedData::SetInt(owned, 1);
        SavedData::SetInt(keys::SCROLL_TO_TROPHY, 1);
        const int won = SavedData::GetInt(keys::TROPHY_LEVEL);
        // The count stops at the number of trophies, and a negative saved value is treated as 0,
        // so that -3 becomes 1.
        if (won < static_cast<int>(trophieLevels.size())) SavedData::SetInt(keys::TROPHY_LEVEL, std::max(won, 0) + 1);
        return true;
    }
    return false;
}

void BasketballGameController::CheckGameState() {
    // A creature that walks off while a video plays must not bring the popup back.
    if (HasEnded() || state == BasketballGameState::WatchAdToContinue) return;
    if (currentLevel >= LevelCount()) {
        GameComplete();
    } else if (gameplayBalls.empty()) {
        GameLose();
    }
}

// WatchAdToContinue is left out, because the run can still go on after the video.
bool BasketballGameController::HasEnded() const {
    return state == BasketballGameState::Win || state == BasketballGameState::Lose ||
           state == BasketballGameState::Exit;
}

void BasketballGameController::GameComplete() {
    ShowWinPopUp();
    SoundController::instance->PlaySound(Sounds::BasketBallWin);
    state = BasketballGameState::Win;
}

// Only a strictly better run counts: against a best of 12, an endless run of 12 gets the offer of
// a video and 13 wins.
void BasketballGameController::GameLose() {
    // A new best endless run is a win.
    if (endlessMode && SavedData::GetInt(keys::BASKETBALL_HIGHSCORE) < endlessLevelCount) return GameComplete();
    ShowWatchAdPopUp();
}

void BasketballGameController::GameLost() {
    ShowLosePopUp();
    SoundController::instance->PlaySound(Sounds::JumperFallDown);
    state = BasketballGameState::Lose;
}

// Continues the same run: the level, the endless count, the progress bar and the starting coin
// balance are all kept, and only the queue is filled again.
void BasketballGameController::PartialRestart() {
    InitBalls();
    BeginIntro();
}

void BasketballGameController::Restart() {
    if (IsLeaving()) return;
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    HideResultPopUps();
    HideWatchAdPopUp();
    currentLevel = 0;
    endlessLevelCount = 0;
    // Coins from the finished run must not count twice. With 120 on the bar here and 135 at the
    // end, the next result reports 15.
    initialCoinValue = coinsBar->value;
    progress->Restart();
    InitBalls();
    BeginIntro();
}

void BasketballGameController::ExitGame() {
    if (IsLeaving()) return;
    // HasEnded is true from here on, so a creature that comes to rest during the exit opens no
    // popup.
    state = BasketballGameState::Exit;
    Back();
}

RewardData BasketballGameController::CreateRewardData() {
    // In endless mode currentLevel is a random draw, so the count of baskets is the score instead.
    return awards::RecordResult(keys::BASKETBALL_HIGHSCORE, endlessMode ? endlessLevelCount : currentLevel,
                                coinsBar->value - initialCoinValue);
}

// Changes the save only: endlessMode keeps its value until the controller starts again.
void BasketballGameController::DebugClearData() {
    SavedData::SetInt(keys::BASKETBALL_HIGHSCORE, 0);
    SavedData::SetInt(keys::TROPHY_LEVEL, 0);
    SavedData::SetInt(keys::ALL_TROPHIES_COLLECTED, 0);
    for (const int number : trophieLevels) SavedData::SetInt(keys::TrophyOwned(number), 0);
}

// The basket

void BasketballGameController::SetBasketSize() {
    // Sets out from wherever the last level's sway left the basket. On the first call there is no
    // active basket yet, and the position read in OnStart serves.
    if (activeBasket) activeBasketBeginPos = activeBasket->LocalPosition();
    basketLarge->SetActive(true);
    activeBasket = basketLarge;
    reward = basketLarge->GetInChildren<BasketballReward>(true);
    const float reach = rng::Real(2, 4);
    activeBasketEndPos = activeBasketBeginPos;
    if (!firstBasketPlaced) {
        // The first level of the scene keeps the basket where the scene put it, in the middle of its range.
        firstBasketPlaced = true;
        activeBasketEndPos.x = 0;
    } else {
        activeBasket->SetLocalPosition(activeBasketBeginPos);
        // A basket that sways sideways starts from 0, since MoveBasket carries it left from there.
        // Any other hangs 2 to 4 units to the left.
        activeBasketEndPos.x = Level().IsHorizontal() ? 0 : -reach;
    }
    // A basket that is already in place gets a full timer, so TransitionLevel goes straight on to
    // the height.
    posXTimer = activeBasketBeginPos == activeBasketEndPos ? levelTransitionTime : 0;
}

void BasketballGameController::SetReward() {
    reward->InitReward(Level());
    // Brings back a sign that was hidden when the last basket was collected.
    reward->Show();
}

void BasketballGameController::SetBasketPosition() {
    basketFrameBeginPos = basketFrame->LocalPosition();
    // The enum's order is the index into the heights: Top gives 1, Middle 0 and Bottom -1.
    basketFrameEndPos = {0, FRAME_HEIGHTS[static_cast<int>(Level().basketPosition)], 0};
}

void BasketballGameController::SetBasketAnimation() {
    switch (Level().basketMovement) {
        case BasketMovement::None: speed = 0; break;
        case BasketMovement::VerticalFast:
        case BasketMovement::HorizontalFast: speed = fastSpeed; break;
        case BasketMovement::VerticalSlow:
        case BasketMovement::HorizontalSlow: speed = slowSpeed; break;
    }
    // MoveBasket then begins at the very point where the transition ended, without a jump.
    lerpTimer = 0;
}

// Works in two phases, first the whole basket and then its frame, each lasting
// levelTransitionTime.
void BasketballGameController::TransitionLevel() {
    posXTimer += frame::Delta();
    // The blend starts from the present position rather than a fixed one, so each frame covers a
    // growing share of what is left. The frame below moves at an even pace from its stored start.
    activeBasket->SetLocalPosition(
        Lerp(activeBasket->LocalPosition(), activeBasketEndPos, posXTimer / levelTransitionTime));
    if (posXTimer < levelTransitionTime) return;
    posYTimer += frame::Delta();
    basketFrame->SetLocalPosition(Lerp(basketFrameBeginPos, basketFrameEndPos, posYTimer / levelTransitionTime));
    if (posYTimer < levelTransitionTime) return;
    SetBasketAnimation();
    state = BasketballGameState::Gameplay;
}

void BasketballGameController::MoveBasket() {
    if (Level().basketMovement == BasketMovement::None) return;
    // PingPong takes 2 units for a way there and back. At the default slow speed of 2 the timer
    // gains 1 a second, so a round trip takes 2 seconds, and 1 second at the fast speed of 4.
    lerpTimer += frame::Delta() * speed * 0.5f;
    const float p = PingPong(lerpTimer, 1);
    if (Level().IsVertical()) {
        // With the default amplitude of 1.6 a frame at the top swings between 1 and -0.6.
        basketFrame->SetLocalPosition({0, Lerp(basketFrameEndPos.y, basketFrameEndPos.y - amplitude, p), 0});
    } else {
        const Vec3 at = activeBasket->LocalPosition();
        // Sideways the swing is half as wide again: 2.4 units to the left by default.
        activeBasket->SetLocalPosition(
            {Lerp(activeBasketEndPos.x, activeBasketEndPos.x - 1.5f * amplitude, p), at.y, 0});
    }
}

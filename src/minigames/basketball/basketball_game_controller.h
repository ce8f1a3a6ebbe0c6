#pragma once

#include "minigames/basketball/level_data.h"
#include "minigames/frame/arcade_game.h"

class BasketballBall;
class BasketballCannon;
class BasketballProgress;
class BasketballReward;
struct Template;

enum class BasketballGameState { Init, Intro, Gameplay, LevelTransition, Win, Lose, Exit, WatchAdToContinue };

/// The basketball game: the player's creatures queue at the left, hop one by one into a cannon and are shot at a
/// basket. Each basket moves the game on a level, and reaching a trophy's level wins it for the room's shelf. Once
/// every trophy is won, the game is endless and only the best run counts.
class BasketballGameController : public ArcadeGame {
public:
    static inline Ref<BasketballGameController> instance;

    static void Describe(Type<BasketballGameController>& type);

    BasketballGameController() : ArcadeGame("WatchAdToContinueBasketballGame") {}

    /// Every queued creature walks up one spot, and those that have missed leave the queue.
    void MountNextAnimal();
    /// A creature has fallen through the basket and come to rest: on to the next level.
    void Score();
    /// A creature has left the field for good.
    void CheckGameState();

    /// The home button, from whatever state.
    void ExitGame();
    void Restart() override;
    /// Forgets every trophy and the best score.
    void DebugClearData();

    BasketballGameState State() const { return state; }
    bool IsEndless() const { return endlessMode; }
    const std::vector<int>& TrophyNumbers() const { return trophieLevels; }
    const std::vector<int>& TrophySteps() const { return trophieSteps; }
    /// The creatures still in the game, in the order in which they stand.
    std::vector<Ref<BasketballBall>>& Queue() { return gameplayBalls; }
    Vec3 WaitingSpot(int index) const;

    Ref<BasketballCannon> cannon;
    std::shared_ptr<Template> coinHitFX;
    std::shared_ptr<Template> cannonShotFX;

private:
    void OnStart() override;
    void Play() override;

    void OnVideoStarted() override { state = BasketballGameState::WatchAdToContinue; }
    void PartialRestart() override;
    void GameLost() override;
    RewardData CreateRewardData() override;

    void InitBalls();
    void BeginIntro();
    void InitLevel();
    void IncreaseLevel();
    bool TryGiveTrophy();
    void GameComplete();
    void GameLose();
    bool HasEnded() const;
    int LevelCount() const { return static_cast<int>(levelData.size()); }
    const LevelData& Level() const { return levelData.at(currentLevel); }
    void FitCamera();
    void PlaceWalls();
    void CheckTables() const;

    // The basket, by level
    void SetBasketSize();
    void SetReward();
    void SetBasketPosition();
    void SetBasketAnimation();
    void TransitionLevel();
    void MoveBasket();

    Ref<Node> leftWall;
    Ref<Node> rightWall;
    Ref<BasketballProgress> progress;
    Ref<Node> basketLarge;
    Ref<Node> basketFrame;
    std::vector<Ref<BasketballBall>> balls;
    std::vector<Ref<Node>> waitingSpots;
    std::vector<LevelData> levelData;
    /// One entry for each trophy: its number on the room's shelf, and the level of a game that wins it.
    std::vector<int> trophieLevels;
    std::vector<int> trophieSteps;

    float amplitude = 1.6f;
    float levelTransitionTime = 0.8f;
    float slowSpeed = 2;
    float fastSpeed = 4;

    BasketballGameState state = BasketballGameState::Init;
    int currentLevel = 0;
    int endlessLevelCount = 0;
    bool endlessMode = false;
    bool firstBasketPlaced = false;
    std::vector<Ref<BasketballBall>> gameplayBalls;
    Ref<Node> activeBasket;
    Ref<BasketballReward> reward;
    Vec3 activeBasketBeginPos{0};
    Vec3 activeBasketEndPos{0};
    Vec3 basketFrameBeginPos{0};
    Vec3 basketFrameEndPos{0};
    float posXTimer = 0;
    float posYTimer = 0;
    float speed = 0;
    float lerpTimer = 0;
    int initialCoinValue = 0;
};

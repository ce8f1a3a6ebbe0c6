#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

class BoxCollider2D;
class FlyingUnicornController;
class JumpingUnicorn;
class Sprite;
class Text;
struct Template;

/// A power-up that may scroll in, and how often, against the others.
struct PowerUp {
    static void Describe(Type<PowerUp>& type);

    std::shared_ptr<Template> powerUp;
    int weight = 1;
};

/// The flying prototype: a creature flies at a fixed place while clouds, obstacles, coins and power-ups scroll past,
/// faster as the game goes on. An obstacle costs one of three lives and gives a moment's protection; the game is won
/// by lasting `maxGameTime`, and lost with the last life.
class FlyingGameManager : public Component {
public:
    static inline Ref<FlyingGameManager> instance;

    static void Describe(Type<FlyingGameManager>& type);

    // The end panel's buttons.
    void GoBackPress();
    void TryAgainPress();

    void HitObstacle();
    void CoinCollected(Node& coin);
    void PowerUpCollected(Node& powerUp);
    void AddLife();
    void TriggerShake(float duration) { shakeDuration = duration; }
    float GetTimeToCrossTheScreen(float multiplier) const;

    FlyingUnicornController& Flyer() const { return *flyer; }
    /// Where the timed effects are shown.
    std::shared_ptr<Template> temporaryPowerUp;

    float scrollingSpeed = 2;
    float baseScrollingSpeedMultiplier = 1;
    float shakeDuration = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void InitializeCreature();
    void PlaceBounds();
    void PrefillClouds();
    void SpawnClouds(Vec3 offset);
    void SpawnCloud(Vec3 start, float multiplier, float z);
    Node& Spawn(const std::shared_ptr<Template>& source, float multiplier, float lifetime);
    void SpawnPowerUp();
    Vec3 RandomSpawnPoint() const;
    Vec3 ScreenPoint(float x, float y) const;
    void StepSpawns();
    void StepShake();
    void RemoveLife();
    void Protect();
    void GameWon();
    void EndGame();
    void ShowUI(bool state, std::function<void()> onStart = {}, std::function<void()> onComplete = {});
    void ShowCoins();

    Ref<FlyingUnicornController> flyer;
    Ref<JumpingUnicorn> flyerFigure;
    std::shared_ptr<Template> cloud;
    std::shared_ptr<Template> coin;
    std::vector<std::shared_ptr<Template>> obstacles;
    std::vector<PowerUp> powerUps;
    std::shared_ptr<Template> coinEffect;
    std::shared_ptr<Template> powerUpEffect;
    std::vector<std::shared_ptr<Sprite>> cloudSprites;
    float spawnChance = 50;
    float spawningTimeStep = 1;
    Vec3 spawnOffset{1, 0, 0};
    Curve speedCurve;
    float maxGameTime = 60;
    int lives = 3;
    std::vector<Ref<Node>> hearts;
    std::vector<Ref<BoxCollider2D>> bounds;
    Ref<Text> coinText;
    Ref<Text> coinTextEnd;
    Ref<Node> uiPanel;
    Ref<Text> endTitle;
    float shakeMagnitude = 0.2f;
    float dampingSpeed = 2;

    float cloudTimer = 0;
    float obstacleTimer = 0;
    float coinTimer = 0;
    float powerUpTimer = 0;
    float gameTimer = 0;
    Vec3 bottomStartPos{0};
    Vec3 topStartPos{0};
    Vec3 rightSide{0};
    float screenWidth = 0;
    float screenHeight = 0;
    int coinAmount = 0;
    bool gameEnded = false;
    bool won = false;
    Vec3 initialPosition{0};
};

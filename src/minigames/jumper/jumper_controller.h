#pragma once

#include "minigames/frame/arcade_game.h"

class AudioClip;
class Camera;
class JumperPlatformV2;
class Rig;
class SpriteRenderer;
class Text;
class UiRect;
struct Template;

enum class JumperState { GAMEPLAY, WIN, FAILED, WATCH_AD_TO_CONTINUE, GAMEOVER, EXIT };

/// The jumper: a creature climbs an endless tower of platforms, one row up and one column aside with each jump, to the
/// gift that waits on a row of its own. The tower is a ring of rows made just ahead of the creature, and the whole
/// world moves down now and then so that its numbers stay small.
class JumperControllerV2 : public ArcadeGame {
public:
    static inline Ref<JumperControllerV2> instance;
    static constexpr const char* VIDEO_KEY = "purchase_live_Jumper";

    static void Describe(Type<JumperControllerV2>& type);
    JumperControllerV2() : ArcadeGame(VIDEO_KEY) {}

    // Controls
    void GoLeft() { Jump(-1); }
    void GoRight() { Jump(1); }
    void Back() override;
    void Restart() override;
    /// The creature leaves the game: by falling, or, with false, because it has reached the gift.
    void Failed(bool isFalling);
    /// The creature stands on that platform now, not in the middle of a jump.
    bool IsStandingOn(const JumperPlatformV2& platform) const;
    bool IsJumping() const { return jumping; }
    Node& Animal() const { return *animal; }
    /// The rows climbed, the jump that failed included.
    int Score() const { return gridTotalIndex - ROWS_BEFORE_THE_FIRST_JUMP; }
    /// The row of the gift; 0 when the tower goes on for ever.
    int GiftRow() const { return checkpointIndex; }
    /// The camera keeps this far above the creature.
    void FollowFrom(float height) { jumperCamOffset = height; }

    // The tower (jumper_grid.cpp)
    /// The next row, one above the last.
    void GenerateRow();
    float GridX(int x) const { return platformWidth * static_cast<float>(x - CENTRE_COLUMN); }
    /// The platform in that column of the row, if any.
    JumperPlatformV2* PlatformAt(int row, int column) const;
    /// Makes a row's slot of the ring out of a row number, whatever its sign.
    int Slot(int row) const;

    // Prizes
    void AddCoin();
    void AddGift();
    void TakeGift();
    /// For trying out the end of a climb: the gift is taken where the creature stands.
    void DebugEndLevel();

    /// Things that must move down with the world, not belonging to a row.
    void Track(Node& node);
    void Untrack(const Node& node);

    JumperState jumperState = JumperState::GAMEPLAY;
    /// The creature's column and row.
    int animalX = CENTRE_COLUMN;
    int animalY = 0;
    /// How often the world has moved down.
    int chunkIndex = 0;
    int gridTotalIndex = 0;
    float repositionDistance = 60;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void Play() override;
    Scenes RetryScene() const override { return Scenes::Jumper; }

    void OnVideoStarted() override;
    void PartialRestart() override;
    void GameLost() override;
    RewardData CreateRewardData() override;

private:
    static constexpr int CENTRE_COLUMN = 3;
    /// The rows that the start makes, plus one; each jump makes one more.
    static constexpr int ROWS_BEFORE_THE_FIRST_JUMP = 7;

    // Play (jumper_controller.cpp)
    void Jump(int direction);
    void FollowJump();
    void Land();
    void ReadTouches();
    void Fall();
    void ShowGameOverUI();
    void ResetToPlatform(JumperPlatformV2& platform, int column, Vec3 point);
    void SetJumpButtonStatus(bool shown);
    void Animate(const char* animation, bool loop);
    void SetDrawingOrder(int order);

    // The tower (jumper_grid.cpp)
    void StartGrid();
    int KindOf(bool onPath, bool giftRow) const;
    void PlacePrizes(JumperPlatformV2& platform, int kind, bool giftRow);
    void MovePath(int margin);
    void IntroduceKinds() const;
    bool HasGift() const { return checkpointIndex >= 1; }

    // The world around (jumper_world.cpp)
    void StartWorld();
    void UpdateProgress();
    /// How far up the progress bar a marker `rows` up the tower stands.
    float ProgressHeight(int rows) const;
    void FollowCamera();
    void RepositionUpdate();
    void UpdateSigns();
    void UpdateSky();

    // Scene
    Ref<Node> animal;
    Ref<Rig> skelAnim;
    /// Under the creature while it stands.
    Ref<Node> shadow;
    Ref<Camera> gameCamera;
    Ref<Node> btnLeft;
    Ref<Node> btnRight;
    Ref<Node> backButton;
    Ref<Node> textStartGame;
    Ref<Text> textScore;
    Ref<UiRect> uiProgress;
    Ref<UiRect> rectAnimal;
    Ref<UiRect> rectGiftBox;
    /// The gift on the win popup, shown only when one has been left for the room.
    Ref<Node> giftGO;
    Ref<Node> transformSky;
    Ref<SpriteRenderer> skyTop;
    Ref<SpriteRenderer> skyBottom;
    Ref<Node> platforms;
    std::vector<Color> skyGradient;
    std::vector<std::shared_ptr<Template>> prefabsPlatform;
    std::shared_ptr<Template> prefabGiftBox;
    std::shared_ptr<Template> prefabCoin;
    std::shared_ptr<Template> prefabCheckpoint;
    std::shared_ptr<Template> prefabFXGiftBox;
    /// Where a fake platform gives way.
    std::shared_ptr<Template> prefabFXPop;
    std::shared_ptr<AudioClip> clipGift;
    std::vector<std::shared_ptr<AudioClip>> clipJump;
    std::vector<int> levelDistances;

    // Tuning
    int gridWidth = 7;
    int gridHeight = 5;
    float platformWidth = 3;
    float platformSpacing = 6;
    float jumpSpeed = 2;
    float jumpHeight = 3;
    float jumperCamOffset = 4;
    float smoothTime = 0.3f;
    float gravity = -8;
    float fallSpeed = 1;
    float gameOverTime = 1;
    float skyGradientMultiplier = 0.0001f;
    float skyHeightMultiplier = 2;
    float metric = 10;
    /// How fast the creature's marker climbs the progress bar, in canvas units a second.
    float markerSpeed = 100;

    // The tower
    std::vector<std::vector<Ref<JumperPlatformV2>>> gridPlatforms;
    int gridIndex = 0;
    int pathX = CENTRE_COLUMN;
    int checkpointIndex = 0;
    int introducedPlatforms = 0;
    int jumperLevel = 0;

    // Play
    Ref<JumperPlatformV2> currentPlatform;
    bool jumping = false;
    float jumpTime = 0;
    Vec3 jumpStart{0};
    Vec3 jumpEnd{0};
    bool falling = false;
    int queuedInput = 0;
    Vec3 prevPos{0};
    bool fell = false;
    float fallVelocity = 0;
    float gameOverTimer = 0;
    bool isGameOverComplete = false;
    float jumperY = 0;
    Vec3 vel{0};
    std::vector<Ref<Node>> transformsToReposition;
    std::vector<Ref<Node>> checkpoints;
    int coinsCollected = 0;
    bool giftCollected = false;
    bool started = false;
};

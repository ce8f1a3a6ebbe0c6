#pragma once

#include "minigames/frame/mini_game.h"

class Camera;
class CoinsBar;
class Rig;
class Text;
class UiImage;
class UiRect;
struct Template;

enum class SequenceState { PlayingSequence, WaitingForInput, NewAnimal, GameOver };

/// One level of the sequence game.
struct SequenceLevel {
    static void Describe(Type<SequenceLevel>& type);

    /// Creatures in play; never fewer than the level before.
    int animalCount = 3;
    /// Hops in the sequence.
    int jumpCount = 2;
    /// For repeating it.
    int coins = 1;
};

/// A memory game: creatures in a row hop one after another, and the player repeats the order by tapping the pads
/// under them. Each repeated sequence pays and lengthens the next; at some levels a creature joins the row, and at a
/// gift level the game ends with a toy gift for the room.
class SequenceController : public MiniGame {
public:
    static inline Ref<SequenceController> instance;

    static void Describe(Type<SequenceController>& type);

    void StartGame();
    void PlaySequence();
    void GenerateSequence();
    void AddAnimal();
    void AddCoin();
    void AddGift();
    void GameOver();

    SequenceState State() const { return state; }
    int PressedIndex() const { return pressedIndex; }
    int Score() const { return score; }
    int CoinsCollected() const { return coinsCollected; }
    bool GiftCollected() const { return giftCollected; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Play() override;

    const SequenceLevel& Level() const { return levels.at(levelIndex); }
    int LevelCount() const { return static_cast<int>(levels.size()); }
    /// While a gift is still to be won.
    bool PlaysForGift() const { return giftLevel < static_cast<int>(giftLevels.size()) - 1; }

    void PlayIdleVariety();
    void StepHops();
    void StepProgress();
    void StepPlayingSequence();
    void StepWaitingForInput();
    void StepNewAnimal();
    void CheckInput();
    void TakeTap();
    void Hop(int animal);
    void FitSky();
    /// Widens the view on narrow screens so that the whole row stays in it.
    void FitCamera();
    void PlaceShadows();
    /// A wrong order: the creatures shake their heads with a kindly "uh-uh".
    void ShakeHeads();
    void ShowScore();

    Ref<Camera> gameCamera;
    Ref<Node> transformSky;
    std::vector<SequenceLevel> levels;
    Ref<UiImage> imgProgress;
    Ref<CoinsBar> coinsBar;
    std::vector<Ref<Node>> animals;
    std::vector<Ref<Rig>> animalsRig;
    /// On the ground under each creature, shrinking as it hops.
    std::vector<Ref<Node>> shadows;
    Ref<Node> newButton;
    Ref<Node> tapToStart;
    Ref<UiRect> rectProgress;
    Ref<UiRect> rectAnimal;
    Ref<Node> rectGiftBox;
    std::shared_ptr<Template> prefabGameOverPopup;
    Ref<Node> canvas;
    Ref<Node> backButton;
    Ref<Text> textScore;
    std::vector<std::string> animalAnimations;
    /// The level at which each gift is won, by gift number.
    std::vector<int> giftLevels;

    float jumpVelocity = 5;
    float gravity = -19.62f;
    /// The height from which a new creature drops in.
    float newAnimalY = 8.5f;
    /// Of the row and its pads, about the camera's middle; 0 leaves the camera as the scene has it.
    float leastHalfWidth = 0;
    float sceneViewSize = 0;
    /// The scene's value is where a new player starts.
    int levelIndex = 0;

    std::vector<int> sequence;
    std::vector<int> lastSequence;
    std::vector<int> inputSequence;
    SequenceState state = SequenceState::PlayingSequence;
    std::array<float, 4> animalY{};
    std::array<float, 4> velocity{};
    std::array<float, 4> randomAnimTimers{};
    int sequenceIndex = 0;
    int inputs = 0;
    float animalReorderTime = 0;
    float newAnimalVelocity = 0;
    bool started = false;
    int lastInput = -1;
    int pressedIndex = -1;
    int coinsCollected = 0;
    int score = 0;
    int giftLevel = 0;
    float playDelay = 0;
    bool giftCollected = false;
};

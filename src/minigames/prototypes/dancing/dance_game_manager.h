#pragma once

#include <deque>
#include <functional>

#include "engine/scene/component.h"
#include "minigames/prototypes/dancing/arrow_direction.h"
#include "minigames/prototypes/dancing/dancing_level_data.h"

class JumpingUnicorn;
class Text;
class TouchableDanceArrow;
struct Template;

/// A pad of the dance floor.
struct JumpPad {
    ArrowDirection dir = ArrowDirection::Up;
    Vec3 pos{0};
};

/// The dance prototype: each turn the opponent jumps a sequence of arrow pads, and the player taps the same pads in
/// the same order for their own creature to follow. A wrong pad costs one of three lives and the turn starts again;
/// dancing the last turn wins the level's coins and the next level.
class DanceGameManager : public Component {
public:
    static inline Ref<DanceGameManager> instance;

    static void Describe(Type<DanceGameManager>& type);

    void ArrowTouched(ArrowDirection dir, Vec3 pos);
    // The end panel's buttons.
    void GoBackPress();
    void TryAgainPress();

private:
    void OnStart() override;
    void OnFrame() override;

    void InitializeGame();
    void GenerateSequence();
    JumpPad GetJumpPad(int index) const;
    void OpponentJump();
    void PlayerJump();
    void JumpBack();
    void JumpBack(JumpingUnicorn& unicorn, std::function<void()> onJumpComplete);
    bool CheckIfCorrect(ArrowDirection dir);
    void AnimateJumPad(const JumpPad& pad);
    void EnableArrows(bool state);
    void LooseGame(int coinReward);
    void ShowUI(bool state);

    Ref<JumpingUnicorn> player;
    Ref<JumpingUnicorn> opponent;
    std::vector<Ref<TouchableDanceArrow>> arrows;
    Ref<Text> lengthText;
    Ref<Text> gameEndText;
    Ref<Node> uiPanel;
    std::vector<Ref<Node>> hearts;
    std::shared_ptr<Template> starEffect;
    std::shared_ptr<Template> smokeEffect;
    std::optional<DancingLevelData> levelData;

    std::deque<JumpPad> danceSequence;
    std::deque<JumpPad> playerInputSequence;
    int sequenceLength = 0;
    bool displayDanceSequence = false;
    int level = 0;
    int index = 0;
    bool jumpingBack = false;
    Ref<JumpingUnicorn> jumpingBackUnicorn;
    std::function<void()> onJumpBackComplete;
    int lives = 3;
    bool gameEnd = false;
    bool won = false;
};

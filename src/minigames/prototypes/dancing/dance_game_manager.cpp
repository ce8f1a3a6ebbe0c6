/*
 * Runs the dance as a small state machine driven by OnFrame: the opponent shows a random sequence,
 * jumps back, and then the arrows open for the player. Taps arrive through ArrowTouched and wait
 * in a queue, which PlayerJump works off one pad at a time against the front of danceSequence. The
 * flags jumpingBack and displayDanceSequence decide which creature moves, and the jump callbacks
 * are what change them. Each finished or failed turn leads back to GenerateSequence, until the
 * turns or the lives run out and LooseGame shows the end panel.
 */
#include "minigames/prototypes/dancing/dance_game_manager.h"

#include "engine/core/logs.h"
#include "engine/core/rng.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "minigames/prototypes/dancing/persistant_data_load.h"
#include "minigames/prototypes/dancing/touchable_dance_arrow.h"
#include "minigames/prototypes/jumping_unicorn.h"
#include "world/audio/sound_controller.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"

namespace {

constexpr int LIVES = 3;
constexpr float UI_SECONDS = 0.2f;

}  // namespace

void DanceGameManager::Describe(Type<DanceGameManager>& type) {
    using Self = DanceGameManager;
    type.Field("player", &Self::player)
        .Field("opponent", &Self::opponent)
        .Field("arrows", &Self::arrows)
        .Field("lengthText", &Self::lengthText)
        .Field("gameEndText", &Self::gameEndText)
        .Field("uiPanel", &Self::uiPanel)
        .Field("hearts", &Self::hearts)
        .Field("starEffect", &Self::starEffect)
        .Field("smokeEffect", &Self::smokeEffect)
        .Field("levelData", &Self::levelData)
        .Watch("level", &Self::level)
        .Watch("lives", &Self::lives)
        .Watch("gameEnd", &Self::gameEnd)
        .Watch("won", &Self::won)
        .Watch("displayDanceSequence", &Self::displayDanceSequence)
        .Watch("jumpingBack", &Self::jumpingBack)
        .Watch("danceSequence",
               [](const Self& self) {
                   std::vector<int> dirs;
                   for (const JumpPad& pad : self.danceSequence) dirs.push_back(static_cast<int>(pad.dir));
                   return dirs;
               })
        .Watch("queued", [](const Self& self) { return static_cast<int>(self.playerInputSequence.size()); })
        .Action("GoBackPress", &Self::GoBackPress)
        .Action("TryAgainPress", &Self::TryAgainPress)
        .Check([](const Self& self) {
            // GetJumpPad indexes this list with a random number below four, and PlayerJump indexes
            // the hearts by lives, so both sizes must match exactly.
            if (self.arrows.size() != 4) throw DataError("the floor needs an arrow for each direction");
            if (self.hearts.size() != LIVES) throw DataError("the game needs a heart for each of three lives");
        });
}

void DanceGameManager::OnStart() {
    level = 0;
    lives = LIVES;
    if (instance && instance.Get() != this) {
        logs::Warning("A second DanceGameManager on {} is removed", Owner().FullPath());
        return Destroy();
    }
    instance = this;
    InitializeGame();
}

void DanceGameManager::InitializeGame() {
    // A level carried over from the list takes precedence over the one set in the scene, and the
    // default serves only when neither exists. This must be settled before the creatures are given
    // their skins and speed.
    if (PersistantDataLoad::instance) levelData = PersistantDataLoad::instance->data;
    if (!levelData) levelData = DancingLevelData::Default();
    uiPanel->SetLocalScale(0);
    player->Init(levelData->playerSkin, levelData->levelSpeed);
    opponent->Init(levelData->opponentSkin, levelData->levelSpeed);
    playerInputSequence.clear();
    GenerateSequence();
}

void DanceGameManager::GenerateSequence() {
    EnableArrows(false);
    // Level is raised before it is used, so play starts at entry 1. With the sequence {2, 3, 4, 5,
    // 6} the turns have lengths 3, 4, 5 and 6, and when level reaches 5 the game is won.
    ++level;
    if (level >= std::ssize(levelData->sequence)) return LooseGame(levelData->reward);
    sequenceLength = levelData->sequence[level];
    lengthText->text = "length: " + std::to_string(sequenceLength);
    danceSequence.clear();
    // Taps left over from the turn before would otherwise count as answers to the new sequence.
    playerInputSequence.clear();
    for (int i = 0; i < sequenceLength; ++i) danceSequence.push_back(GetJumpPad(rng::Int(0, 4)));
    displayDanceSequence = true;
}

JumpPad DanceGameManager::GetJumpPad(int padIndex) const {
    const TouchableDanceArrow& arrow = *arrows.at(padIndex);
    return {arrow.dir, arrow.Owner().Position()};
}

void DanceGameManager::OnFrame() {
    // The jump back comes first because a new sequence may already be waiting while a creature is
    // still on its way home. The jump call is repeated every frame until its callback changes the
    // state.
    if (jumpingBack) return JumpBack();
    if (displayDanceSequence) return OpponentJump();
    if (!playerInputSequence.empty() && !gameEnd) PlayerJump();
}

void DanceGameManager::JumpBack() {
    JumpingUnicorn& unicorn = *jumpingBackUnicorn;
    unicorn.PerformJump(unicorn.Owner().Position(), unicorn.StartingPos(), [this] {
        jumpingBack = false;
        // Both fields are cleared before the stored callback runs, so that a jump back it starts
        // is not wiped out again.
        jumpingBackUnicorn = nullptr;
        // The callback may start another jump back, which sets its own.
        if (auto done = std::exchange(onJumpBackComplete, nullptr)) done();
    });
}

void DanceGameManager::JumpBack(JumpingUnicorn& unicorn, std::function<void()> onJumpComplete) {
    // This overload only records the request; the movement begins with the next OnFrame.
    jumpingBack = true;
    jumpingBackUnicorn = &unicorn;
    onJumpBackComplete = std::move(onJumpComplete);
}

void DanceGameManager::OpponentJump() {
    const JumpPad pad = danceSequence.at(index);
    opponent->PerformJump(opponent->Owner().Position(), pad.pos, [this, pad] {
        AnimateJumPad(pad);
        // Until the last pad is reached, the flag stays set and the next frame heads for the next
        // pad.
        if (++index < std::ssize(danceSequence)) return;
        displayDanceSequence = false;
        index = 0;
        // The arrows open only once the opponent is home, so the player cannot answer during the
        // demonstration.
        JumpBack(*opponent, [this] { EnableArrows(true); });
    });
}

void DanceGameManager::PlayerJump() {
    const JumpPad pad = playerInputSequence.front();
    player->PerformJump(player->Owner().Position(), pad.pos, [this, pad] {
        playerInputSequence.pop_front();
        if (!CheckIfCorrect(pad.dir)) {
            // With three lives left this hides hearts[2], then hearts[1] and hearts[0]; the max
            // keeps the index from going below zero.
            hearts.at(std::max(lives - 1, 0))->SetActive(false);
            --lives;
            Instantiate(smokeEffect, player->Owner().Position(), &Owner());
            SoundController::instance->PlaySound(Sounds::NotEnough);
            JumpBack(*player, [this] { EnableArrows(false); });
            if (lives <= 0) return LooseGame(0);
            // GenerateSequence raises level again, so the player repeats a turn of the same
            // length, but with newly drawn pads.
            --level;
            return GenerateSequence();
        }
        // CheckIfCorrect has removed the matched pad, so an empty sequence means the whole turn
        // was danced correctly.
        if (!danceSequence.empty()) return;
        Instantiate(starEffect, player->Owner().Position(), &Owner());
        SoundController::instance->PlaySound(Sounds::MachineApprove);
        JumpBack(*player, [this] { GenerateSequence(); });
    });
}

bool DanceGameManager::CheckIfCorrect(ArrowDirection dir) {
    // A correct pad is consumed and a wrong one leaves the sequence as it is. An empty sequence
    // counts as wrong.
    if (danceSequence.empty() || danceSequence.front().dir != dir) return false;
    danceSequence.pop_front();
    return true;
}

void DanceGameManager::AnimateJumPad(const JumpPad& pad) {
    for (const Ref<TouchableDanceArrow>& arrow : arrows) {
        if (arrow->dir == pad.dir) return arrow->AnimatedPress();
    }
}

void DanceGameManager::ArrowTouched(ArrowDirection dir, Vec3 pos) {
    // Taps are dropped during a demonstration or a jump back, but accepted while the player is
    // still jumping, so quick taps queue up.
    if (jumpingBack || displayDanceSequence) return;
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    playerInputSequence.push_back({dir, pos});
}

void DanceGameManager::EnableArrows(bool state) {
    for (const Ref<TouchableDanceArrow>& arrow : arrows) arrow->EnableTouching(state);
}

void DanceGameManager::LooseGame(int coinReward) {
    // The reward doubles as the result, so a level needs a nonzero reward for its win to register.
    won = coinReward != 0;
    if (won) {
        SoundController::instance->PlaySound(Sounds::BasketBallWin);
        gameEndText->text = "YOU WIN!";
        SavedData::SetInt(keys::COINS, SavedData::GetInt(keys::COINS) + coinReward);
        const int current = SavedData::GetInt(keys::CURRENT_DANCING_LEVEL);
        // Only winning the highest open level opens another: with 2 stored, winning level 2 stores
        // 3, while replaying level 1 leaves it at 2.
        if (current == levelData->level) SavedData::SetInt(keys::CURRENT_DANCING_LEVEL, current + 1);
    } else {
        SoundController::instance->PlaySound(Sounds::MachineNegative);
        gameEndText->text = "YOU LOOSE";
    }
    gameEnd = true;
    ShowUI(true);
}

void DanceGameManager::ShowUI(bool state) {
    tween::ScaleTo(*uiPanel, state ? 1.0f : 0.0f, UI_SECONDS).Unscaled();
}

void DanceGameManager::GoBackPress() {
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    ShowUI(false);
    scenes::Load("PrototypeMenu");
}

void DanceGameManager::TryAgainPress() {
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    ShowUI(false);
    scenes::Load("DancingPrototype");
}

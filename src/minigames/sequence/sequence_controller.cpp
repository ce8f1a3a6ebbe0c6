/*
 * Runs a memory game: creatures hop out a drawn sequence, the player taps it back, and a match
 * leads to the next round while a mistake ends the game. Play waits for a first tap, then moves
 * the hops and takes the step of the current state. CheckInput decides what follows a full answer:
 * another sequence, a new creature or the end. Playback and taps share Hop with its animalY and
 * velocity, and a height back at 0 is the sign that a hop is over. levelIndex selects the
 * difficulty and stops at the last level, while score goes on counting.
 */
#include "minigames/sequence/sequence_controller.h"

#include <fmt/format.h>

#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "minigames/frame/awards.h"
#include "minigames/sequence/sequence_button.h"
#include "minigames/sequence/sequence_draw.h"
#include "world/audio/sound_controller.h"
#include "world/coins/coins_bar.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"

namespace {

constexpr int BODY = 0;
constexpr const char* IDLE = "idle";
constexpr const char* IN_THE_AIR = "inTheAir";
constexpr const char* WALK = "walk";
constexpr const char* HEAD_SHAKE = "headShake";

/// Seconds between a creature's idle fancies.
constexpr float IDLE_VARIETY_MIN = 5;
constexpr float IDLE_VARIETY_MAX = 10;
/// Before the first hop of a sequence.
constexpr float PLAY_DELAY = 1;
/// Units a second, and fill a second, at which the progress bar catches up.
constexpr float MARKER_SPEED = 100;
constexpr float FILL_SPEED = 0.1f;

// Where the second and third creatures walk to when the fourth drops in at the right.
constexpr Vec3 SECOND_FROM{0, 0, 0};
constexpr Vec3 SECOND_TO{-4.0f / 3, 0, 0};
constexpr Vec3 THIRD_FROM{4, 0, 0};
constexpr Vec3 THIRD_TO{4.0f / 3, 0, 0};

/// How high a creature is when its shadow has shrunk to nothing.
constexpr float SHADOW_FADE_HEIGHT = 2;

/// A note for each creature, so that a sequence is also a tune: the major triad and its octave.
constexpr float NOTE_PITCHES[] = {1, 1.26f, 1.5f, 2};

float IdleVarietyDelay() {
    return rng::Real(IDLE_VARIETY_MIN, IDLE_VARIETY_MAX);
}

}  // namespace

void SequenceLevel::Describe(Type<SequenceLevel>& type) {
    type.Field("animalCount", &SequenceLevel::animalCount)
        .Field("jumpCount", &SequenceLevel::jumpCount)
        .Field("coins", &SequenceLevel::coins);
}

void SequenceController::Describe(Type<SequenceController>& type) {
    using Self = SequenceController;
    type.Base<MiniGame>()
        .Field("gameCamera", &Self::gameCamera)
        .Field("transformSky", &Self::transformSky)
        .Field("levels", &Self::levels)
        .Field("imgProgress", &Self::imgProgress)
        .Field("coinsBar", &Self::coinsBar)
        .Field("animals", &Self::animals)
        .Field("animalsRig", &Self::animalsRig)
        .Field("shadows", &Self::shadows)
        .Field("newButton", &Self::newButton)
        .Field("tapToStart", &Self::tapToStart)
        .Field("rectProgress", &Self::rectProgress)
        .Field("rectAnimal", &Self::rectAnimal)
        .Field("rectGiftBox", &Self::rectGiftBox)
        .Field("prefabGameOverPopup", &Self::prefabGameOverPopup)
        .Field("canvas", &Self::canvas)
        .Field("backButton", &Self::backButton)
        .Field("textScore", &Self::textScore)
        .Field("animalAnimations", &Self::animalAnimations)
        .Field("giftLevels", &Self::giftLevels)
        .Field("jumpVelocity", &Self::jumpVelocity)
        .Field("gravity", &Self::gravity)
        .Field("newAnimalY", &Self::newAnimalY)
        .Field("leastHalfWidth", &Self::leastHalfWidth)
        .Field("levelIndex", &Self::levelIndex)
        .Watch("state", &Self::state)
        .Watch("started", &Self::started)
        .Watch("sequence", &Self::sequence)
        .Watch("inputSequence", &Self::inputSequence)
        .Watch("inputs", &Self::inputs)
        .Watch("score", &Self::score)
        .Watch("coinsCollected", &Self::coinsCollected)
        .Watch("giftLevel", &Self::giftLevel)
        .Watch("giftCollected", &Self::giftCollected)
        .Watch("pressedIndex", &Self::pressedIndex)
        .Check([](const Self& self) {
            // OnStart clamps levelIndex to the last level, and an empty list has none.
            if (self.levels.empty()) throw DataError("the game needs at least one level");
            // The first level needs at least two creatures and later ones may not have fewer than
            // the one before: 2, 3, 3, 4 passes, 3, 2 does not.
            int before = 2;
            for (const SequenceLevel& level : self.levels) {
                // One creature cannot make a sequence, and a creature that has joined the row stays.
                if (level.animalCount < before || level.animalCount > std::ssize(self.animals)) {
                    throw DataError(
                        fmt::format("a level of {} creatures cannot follow one of {}", level.animalCount, before));
                }
                before = level.animalCount;
            }
            // Both lists are indexed by the same creature number.
            if (self.animals.size() != self.animalsRig.size()) throw DataError("each creature needs its rig");
            // NOTE_PITCHES has four entries as well, and Hop indexes it by creature.
            if (self.animals.size() > 4) throw DataError("the row has room for four creatures");
        });
}

void SequenceController::OnCreate() {
    instance = this;
}

void SequenceController::OnStart() {
    // Kept before FitCamera changes the size, as the size to fall back to on a wide screen.
    sceneViewSize = gameCamera->orthographicSize;
    const int reached = SavedData::GetInt(keys::SEQUENCE_LEVEL);
    // Saved progress selects a starting point and is not resumed exactly: 17 or more starts at
    // index 5, 9 to 16 at index 2, and 8 or less keeps the index set in the data.
    if (reached > 16) {
        levelIndex = 5;
    } else if (reached > 8) {
        levelIndex = 2;
    }
    // With four levels in the data, a start at 5 becomes 3.
    levelIndex = std::clamp(levelIndex, 0, LevelCount() - 1);
    score = levelIndex;
    for (float& timer : randomAnimTimers) timer = IdleVarietyDelay();
    // The number of gifts won doubles as the index of the next goal in giftLevels.
    giftLevel = awards::GiftsWon();
    if (!PlaysForGift()) rectProgress->Owner().SetActive(false);
    coinsBar->ShowSavedBalance();
    // The row starts with as many creatures as the starting level plays with.
    for (int i = 0; i < std::ssize(animals); ++i) animals[i]->SetActive(i < Level().animalCount);
    if (Level().animalCount >= 4) {
        animals[1]->SetLocalPosition(SECOND_TO);
        animals[2]->SetLocalPosition(THIRD_TO);
        // With newAnimalY at 0, this is the state StepNewAnimal leaves behind, so the row stands
        // as if the fourth creature had already joined.
        animalReorderTime = 1;
        newAnimalY = 0;
        animals[3]->SetLocalPosition({animals[3]->LocalPosition().x, 0, 0});
    } else {
        newButton->SetActive(false);
    }
    ShowScore();
}

void SequenceController::OnFrame() {
    PlayIdleVariety();
    MiniGame::OnFrame();
    PlaceShadows();
    // Must come before FitSky, which scales the sky to the size set here.
    FitCamera();
    FitSky();
}

void SequenceController::Play() {
    if (!started) {
        // The home button's press is the button's own.
        if (input::PointerPressed() && !ui::Raycast(input::PointerPosition())) StartGame();
        return;
    }
    // Runs before the state's step, so that a landing is noticed in the same frame, and in each
    // state, so that a creature still in the air at game over comes down.
    StepHops();
    if (PlaysForGift()) StepProgress();
    switch (state) {
        case SequenceState::PlayingSequence: StepPlayingSequence(); break;
        case SequenceState::WaitingForInput: StepWaitingForInput(); break;
        case SequenceState::NewAnimal: StepNewAnimal(); break;
        case SequenceState::GameOver: break;
    }
}

void SequenceController::PlayIdleVariety() {
    for (int i = 0; i < std::ssize(animalsRig); ++i) {
        randomAnimTimers[i] -= frame::Delta();
        if (randomAnimTimers[i] > 0) continue;
        // Drawn anew even if the creature turns out to be busy, so a fancy that falls due during a
        // hop is skipped, not postponed.
        randomAnimTimers[i] = IdleVarietyDelay();
        Rig& rig = *animalsRig[i];
        const auto current = rig.Current(BODY);
        // Only the idle animation may be interrupted; a hop, a walk or a head shake plays on.
        if (animalAnimations.empty() || !current || current->Name() != IDLE) continue;
        rig.Play(BODY, rng::Pick(animalAnimations), false);
        // The fancy does not loop, so idle is queued behind it, which also lets the next fancy
        // pass the name check.
        rig.Queue(BODY, IDLE, true);
    }
}

void SequenceController::StepHops() {
    for (int j = 0; j < std::ssize(animals); ++j) {
        // Both tests are needed: a creature at height 0 with upward velocity is just taking off.
        if (animalY[j] <= 0 && velocity[j] <= 0) continue;
        // gravity is added, so it has to be negative for a hop to end. With velocity 5, gravity
        // -10 and a frame of 0.1 seconds, velocity becomes 4 and the height grows by 0.4.
        velocity[j] += gravity * frame::Delta();
        animalY[j] = std::max(0.0f, animalY[j] + velocity[j] * frame::Delta());
        if (animalY[j] <= 0) {
            velocity[j] = 0;
            animalsRig[j]->Play(BODY, IDLE, true);
        }
        Vec3 at = animals[j]->LocalPosition();
        at.y = animalY[j];
        animals[j]->SetLocalPosition(at);
    }
}

void SequenceController::StepProgress() {
    // Level 3 on the way to a gift at 12 gives 0.25. A goal of 0 counts as 1, which avoids
    // dividing by zero.
    const float target = static_cast<float>(levelIndex) / static_cast<float>(std::max(giftLevels.at(giftLevel), 1));
    // The marker travels the width of the node that holds it.
    const float length = UiRect::AreaOf(*rectAnimal->Owner().Parent()).width;
    Vec2 marker = rectAnimal->AnchoredPosition();
    // Capped at the full length, so a level beyond the goal does not push the marker past the end.
    // A gap of 200 units takes 2 seconds to close.
    marker.x = MoveTowards(marker.x, std::min(length, target * length), MARKER_SPEED * frame::Delta());
    rectAnimal->SetAnchoredPosition(marker);
    imgProgress->fillAmount = MoveTowards(imgProgress->fillAmount, std::min(target, 1.0f), FILL_SPEED * frame::Delta());
}

void SequenceController::StartGame() {
    started = true;
    tapToStart->SetActive(false);
    PlaySequence();
    ShowScore();
}

void SequenceController::PlaySequence() {
    sequenceIndex = 0;
    // -1 matches no creature, so the first tap of a round may be on any of them.
    lastInput = -1;
    GenerateSequence();
    state = SequenceState::PlayingSequence;
    playDelay = PLAY_DELAY;
}

void SequenceController::GenerateSequence() {
    // Puts out the pad that the last round's final tap left lit.
    pressedIndex = -1;
    lastSequence = sequence;
    sequence = DrawSequence(Level().jumpCount, Level().animalCount, lastSequence);
}

void SequenceController::StepPlayingSequence() {
    if (playDelay > 0) {
        playDelay -= frame::Delta();
        // Hop lifts the creature in this same call, so the next frame finds it in the air and
        // waits for its landing.
        if (playDelay <= 0) Hop(sequence.at(0));
        return;
    }
    const int hopping = sequence.at(sequenceIndex);
    // One hop at a time: the next starts, or the player's turn begins, once this creature is down.
    if (animalY[hopping] > 0) return;
    if (sequenceIndex == std::ssize(sequence) - 1) {
        state = SequenceState::WaitingForInput;
        // Sized in advance, since TakeTap writes by position and StepWaitingForInput compares the
        // count of taps with this size.
        inputSequence.assign(sequence.size(), -1);
        inputs = 0;
    } else {
        ++sequenceIndex;
        Hop(sequence.at(sequenceIndex));
    }
}

void SequenceController::Hop(int animal) {
    // Set and not added, so a tap on a creature still in the air starts a fresh climb from its
    // present height.
    velocity[animal] = jumpVelocity;
    // Off the ground at once, so that the hop is under way in this very frame.
    animalY[animal] = std::max(animalY[animal], jumpVelocity * frame::Delta());
    animalsRig[animal]->Play(BODY, IN_THE_AIR, false);
    SoundController::instance->PlaySoundCustomPitch(Sounds::AnimalNote, NOTE_PITCHES[animal]);
}

void SequenceController::StepWaitingForInput() {
    // Tested before a tap is taken, so that a tap too many cannot write past the end of
    // inputSequence.
    if (inputs == std::ssize(inputSequence)) return CheckInput();
    if (input::PointerPressed()) TakeTap();
}

void SequenceController::TakeTap() {
    const Vec3 world = gameCamera->ScreenToWorld(input::PointerPosition());
    const Collider2D* collider = physics2d::At(Vec2(world));
    const SequenceButton* button = collider ? collider->Owner().Get<SequenceButton>() : nullptr;
    // A repeated tap on the same creature is ignored, so a drawn sequence must not have one
    // creature twice in a row: the player could not enter it. The last test shuts out creatures
    // that have not joined yet.
    if (!button || button->index == lastInput || button->index >= Level().animalCount) return;
    lastInput = pressedIndex = button->index;
    Hop(button->index);
    inputSequence[inputs++] = button->index;
}

void SequenceController::CheckInput() {
    // The answer is compared as a whole, so a wrong tap has no effect until the last one is in.
    if (inputSequence != sequence) {
        ShakeHeads();
        return GameOver();
    }
    // Has to come before levelIndex goes up, as does the coinsCollected sum, so that both use the
    // reward of the level just won.
    AddCoin();
    ++score;
    ShowScore();
    coinsCollected += Level().coins;
    // At the last level the index, the save, the gift and the new creature are all passed over,
    // and the game goes on with more sequences.
    if (levelIndex < LevelCount() - 1) {
        const int animalsBefore = Level().animalCount;
        ++levelIndex;
        SavedData::SetInt(keys::SEQUENCE_LEVEL, levelIndex);
        // Checked ahead of the new creature: a level that brings both ends the game with the gift.
        if (PlaysForGift() && levelIndex >= giftLevels.at(giftLevel)) {
            AddGift();
            return GameOver();
        }
        if (Level().animalCount > animalsBefore) return AddAnimal();
    }
    PlaySequence();
}

void SequenceController::ShakeHeads() {
    SoundController::instance->PlaySound(Sounds::NotEnough);
    for (int i = 0; i < Level().animalCount; ++i) {
        animalsRig[i]->Play(BODY, HEAD_SHAKE, false);
        animalsRig[i]->Queue(BODY, IDLE, true);
    }
}

void SequenceController::AddCoin() {
    // The last creature of the sequence is also the one tapped last, as the answer has just
    // matched.
    coinsBar->AddCoins(Level().coins, animals.at(sequence.back())->Position());
}

void SequenceController::AddGift() {
    // Only a gift that reached the room is shown on the result.
    giftCollected = awards::AddGift();
}

void SequenceController::AddAnimal() {
    state = SequenceState::NewAnimal;
    animals.at(Level().animalCount - 1)->SetActive(true);
    newButton->SetActive(true);
    // The two walkers are already in place, so no walk is started and only the drop is left to
    // StepNewAnimal.
    if (animalReorderTime >= 1) return;
    for (const int walker : {1, 2}) {
        const auto entry = animalsRig[walker]->Play(BODY, WALK, true);
        // The third creature covers 8/3 units in the time the second covers 4/3, so its steps run
        // twice as fast.
        if (walker == 2) entry->timeScale = 2;
    }
}

void SequenceController::StepNewAnimal() {
    if (animalReorderTime < 1) {
        // Takes one second. Stopping at exactly 1 puts the walkers right on their targets and
        // satisfies the tests for the end of the walk.
        animalReorderTime = std::min(1.0f, animalReorderTime + frame::Delta());
        animals[1]->SetLocalPosition(glm::mix(SECOND_FROM, SECOND_TO, animalReorderTime));
        animals[2]->SetLocalPosition(glm::mix(THIRD_FROM, THIRD_TO, animalReorderTime));
        if (animalReorderTime >= 1) {
            for (const int walker : {1, 2}) animalsRig[walker]->Play(BODY, IDLE, true);
        }
    }
    Node& newcomer = *animals.at(3);
    if (newAnimalY > 0) {
        newAnimalVelocity += gravity * frame::Delta();
        newAnimalY += newAnimalVelocity * frame::Delta();
        if (newAnimalY <= 0) {
            // Set to 0 before the position is written, so the newcomer is not drawn below the
            // ground.
            newAnimalY = 0;
            animalsRig[3]->Play(BODY, IDLE, true);
            SoundController::instance->PlaySound(Sounds::AnimalDrop);
        }
        newcomer.SetLocalPosition({newcomer.LocalPosition().x, newAnimalY, 0});
    }
    // Whichever ends last, the walk or the drop, starts the next round. PlaySequence changes the
    // state, so this step is not taken again.
    if (newAnimalY <= 0 && animalReorderTime >= 1) PlaySequence();
}

void SequenceController::GameOver() {
    Instantiate(prefabGameOverPopup, canvas.Get());
    backButton->Destroy();
    // Play takes no step in this state, so neither taps nor a second GameOver can follow from it.
    state = SequenceState::GameOver;
}

void SequenceController::FitCamera() {
    if (leastHalfWidth <= 0) return;
    // Worked out from the scene's own size and not from the current one, so the view shrinks back
    // when the screen gets wider. A half width of 5 at an aspect of 0.5 gives at least 10.
    gameCamera->orthographicSize = std::max(sceneViewSize, leastHalfWidth / gameCamera->Aspect());
}

void SequenceController::FitSky() {
    if (!transformSky || !gameCamera) return;
    const auto* sky = transformSky->Get<SpriteRenderer>();
    const auto bounds = sky ? sky->LocalBounds() : std::nullopt;
    // Empty bounds would be divided by below.
    if (!bounds || bounds->width <= 0 || bounds->height <= 0) return;
    // The orthographic size is half the view's height. At size 5 and aspect 2 the view is 20 by
    // 10, so a sprite of 10 by 5 is scaled by 2 both ways.
    const float height = 2 * gameCamera->orthographicSize;
    transformSky->SetLocalScale(Vec3(height * gameCamera->Aspect() / bounds->width, height / bounds->height, 1));
}

void SequenceController::PlaceShadows() {
    for (int i = 0; i < std::min(std::ssize(shadows), std::ssize(animals)); ++i) {
        const Vec3 animal = animals[i]->LocalPosition();
        shadows[i]->SetActive(animals[i]->IsActiveSelf());
        // The shadow follows x but stays at height 0 and keeps its own depth.
        shadows[i]->SetLocalPosition({animal.x, 0, shadows[i]->LocalPosition().z});
        // A creature at height 1 has a shadow of half size; from 1.6 upwards it stays at 0.2.
        shadows[i]->SetLocalScale(std::clamp(1 - animal.y / SHADOW_FADE_HEIGHT, 0.2f, 1.0f));
    }
}

void SequenceController::ShowScore() {
    textScore->text = std::to_string(score);
}

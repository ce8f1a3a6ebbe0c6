/*
 * Shows how near a game is to its next trophy, by sliding a creature along a bar. InitTrophy picks
 * the trophy from the saved count and spaces the marks, MoveToNewPos starts a slide and OnFrame
 * carries it out. The step count comes from the controller's tables, and the controller reads
 * isActive after InitTrophy to learn whether there is a trophy left to play for.
 */
#include "minigames/basketball/basketball_progress.h"

#include "engine/core/frame.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "minigames/basketball/basketball_game_controller.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"

void BasketballProgress::Describe(Type<BasketballProgress>& type) {
    type.Field("gameController", &BasketballProgress::gameController)
        .Field("stepPlaceholder", &BasketballProgress::stepPlaceholder)
        .Field("step", &BasketballProgress::step)
        .Field("trophies", &BasketballProgress::trophies)
        .Field("animalImage", &BasketballProgress::animalImage)
        .Field("trophyImage", &BasketballProgress::trophyImage)
        .Field("progressBarWidth", &BasketballProgress::progressBarWidth)
        .Field("moveTime", &BasketballProgress::moveTime)
        .Watch("state", &BasketballProgress::state)
        .Watch("isActive", &BasketballProgress::isActive)
        .Watch("trophyLevel", &BasketballProgress::trophyLevel);
}

// Before the controller's first `InitTrophy`, which comes in its start.
void BasketballProgress::OnCreate() {
    InitPositions();
}

// Both places are the fixed bases for later moves. The trophy's is the point from which
// progressBarWidth is measured, not the end of the bar.
void BasketballProgress::InitPositions() {
    animalInitialPos = animalImage->LocalPosition();
    trophyInitialPos = trophyImage->Owner().LocalPosition();
}

void BasketballProgress::InitTrophy() {
    const auto& numbers = gameController->TrophyNumbers();
    const int count = std::min(static_cast<int>(trophies.size()), static_cast<int>(numbers.size()));
    // A damaged count of trophies won is taken as none won, or as all of them.
    trophyLevel = std::max(0, SavedData::GetInt(keys::TROPHY_LEVEL));
    // trophyLevel is also the index into the pictures, so it must stay below both the number of
    // pictures and the number of trophies.
    if (trophyLevel >= count) {
        Owner().SetActive(false);
        isActive = false;
        return;
    }
    Owner().SetActive(true);
    isActive = true;
    if (std::ranges::all_of(numbers, [](int number) { return SavedData::GetInt(keys::TrophyOwned(number)) == 1; })) {
        return;
    }
    // Measured from the stored base, so that calling this again does not push the trophy further
    // out.
    trophyImage->Owner().SetLocalPosition(trophyInitialPos + Vec3(progressBarWidth, 0, 0));
    SetTrophyImage(trophies[trophyLevel]);
    InitSteps();
}

// Called only while the bar is active, which means that the tables hold at least one trophy. The
// result is at least 1, since callers divide by it.
int BasketballProgress::Steps() const {
    const auto& steps = gameController->TrophySteps();
    return std::max(1, steps.at(std::clamp(trophyLevel, 0, static_cast<int>(steps.size()) - 1)));
}

void BasketballProgress::InitSteps() {
    // Marks of the previous trophy go first, or each restart would add another set on top.
    for (const auto& mark : stepPlaceholder->Children()) mark->Destroy();
    const int count = Steps();
    // Marks stand only between the ends: 5 steps on a bar of 977 give 4 marks, 195.4 apart.
    for (int index = 1; index < count; ++index) {
        Node& mark = Instantiate(step, &*stepPlaceholder);
        const Vec3 at = mark.LocalPosition();
        mark.SetLocalPosition(
            {at.x + progressBarWidth / static_cast<float>(count) * static_cast<float>(index), at.y, at.z});
    }
}

void BasketballProgress::SetTrophyImage(const std::shared_ptr<Sprite>& sprite) {
    trophyImage->sprite = sprite;
}

void BasketballProgress::MoveToNewPos() {
    if (!isActive) return;
    animalStartPos = animalImage->LocalPosition();
    // The same spacing as the marks, so each basket brings the creature to the next one.
    animalEndPos = animalStartPos + Vec3(progressBarWidth / static_cast<float>(Steps()), 0, 0);
    moveTimer = 0;
    state = ProgresState::Moving;
}

void BasketballProgress::OnFrame() {
    if (state != ProgresState::Moving) return;
    moveTimer += frame::Delta();
    animalImage->SetLocalPosition(Lerp(animalStartPos, animalEndPos, moveTimer / moveTime));
    if (moveTimer >= moveTime) MoveComplete();
}

void BasketballProgress::MoveComplete() {
    moveTimer = 0;
    state = ProgresState::InPlace;
}

void BasketballProgress::Restart() {
    // Ends a slide in progress, which would otherwise pull the creature away from its start again
    // on the next frame.
    MoveComplete();
    animalImage->SetLocalPosition(animalInitialPos);
    trophyImage->Owner().SetLocalPosition(trophyInitialPos);
    // Reads the saved count afresh, so a trophy won in the last run gives way to the next one.
    InitTrophy();
}

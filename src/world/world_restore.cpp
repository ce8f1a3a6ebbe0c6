/*
 * Takes the player from the menu into the game and rebuilds the world from what was saved.
 * GameStarted shows the game's interface, prepares the trophies, and then lets LoadData restore
 * trash, gifts, purchases, animals and the matching machine. A trophy or painting that is marked
 * as new is shown off once through Present, and its mark is cleared on the way. The order inside
 * LoadData matters, because later steps read what earlier ones restored or are about to overwrite.
 */
#include "creatures/baby/base_baby_behaviour.h"
#include "engine/core/prefs.h"
#include "engine/core/wallclock.h"
#include "shell/channel/common.h"
#include "world/audio/sound_controller.h"
#include "world/camera/camera_movement.h"
#include "world/coins/coins_bar.h"
#include "world/decor/items_display.h"
#include "world/decor/painting.h"
#include "world/decor/trophies.h"
#include "world/economy/shop_controller.h"
#include "world/save/saveable.h"
#include "world/world.h"

namespace {

constexpr int TEST_CHANNEL_COINS = 1000;
constexpr float NEAREST_ADULT_Z = -2;
constexpr float FARTHEST_ADULT_Z = 1;

}  // namespace

void World::GameStarted() {
    prefs::SetInt(keys::pref::GAME_LAUNCHED, 1);
    if (moreGameButton) moreGameButton->SetParent(uiGame.Get());
    uiMenu->SetActive(false);
    uiGame->SetActive(true);
    InitializeTrophies();
    LoadData();
    TryCreateCoinRewardGift();
    InitializePaintings();
    TryStartTutorial();
}

void World::InitializeTrophies() {
    trophies->InitTrophies();
    const Node* newest = trophies->Newest();
    // Without a trophy the flag stays set, so the scroll is kept for a later start.
    if (!newest || SavedData::GetInt(keys::SCROLL_TO_TROPHY) != 1) return;
    SavedData::SetInt(keys::SCROLL_TO_TROPHY, 0);
    Present(newest->Position());
}

void World::LoadData() {
    RestoreTrash();
    ItemsDisplay::instance->DisplayItems();
    RestoreGifts();
    // The upper limit leaves room for KIND_COUNT more ids before an int would overflow. A negative
    // saved value becomes 0.
    animalId = std::clamp(SavedData::GetInt(keys::NEXT_ANIMAL_ID), 0, INT32_MAX - KIND_COUNT);
    uiGames->SetActive(SavedData::GetInt(keys::GAMES_UNLOCKED) == 1);
    shopController->RestorePurchases();
    // This comes before ShowSavedBalance so that the bar shows the topped-up amount.
    if (Common::CHANNEL_TEST && SavedData::GetInt(keys::COINS) == 0) SavedData::SetInt(keys::COINS, TEST_CHANNEL_COINS);
    coinsBar->ShowSavedBalance();

    LoadAllAnimals();
    ExtendRoom();
    if (SavedData::GetInt(keys::MATCHING_MACHINE) == 1) {
        // A saved position of exactly zero counts as none, and the machine goes to STAGE.
        const Vec3 saved = GetPosition(keys::MATCHING_MACHINE);
        PlaceMatchingMachine(saved == Vec3(0) ? STAGE : OnFloor(saved.x, saved.z));
    }
    // Needs the loaded animals for its count, and the old LAST_TIME, which the next line
    // overwrites. Swapped, the time away would be about zero and no trash would be due.
    AddOfflineTrash();
    SavedData::SetString(keys::LAST_TIME, wallclock::ToText(wallclock::Now()));
    AdjustAnimalPosBasedOnRoomBoundaries();
}

void World::LoadAllAnimals() {
    for (int kind = 0; kind < KIND_COUNT; ++kind) TryLoadSingleUnicorn(static_cast<UnicornTypes>(kind));
}

void World::TryLoadSingleUnicorn(UnicornTypes kind) {
    const AnimalLifeTypes stage = SavedLifeType(kind);
    if (stage == AnimalLifeTypes::Null) return;
    const AnimalData data(kind, stage);
    // Stages before Baby use a baby template, while Baby itself already loads as an adult.
    if (stage < AnimalLifeTypes::Baby) {
        LoadBaby(data, GetPositionOfAnimalByType(kind, false));
    } else {
        LoadAdult(GetPositionOfAnimalByType(kind, true), UPRIGHT, gameParent.Get(), data, true);
    }
}

AnimalLifeTypes World::SavedLifeType(UnicornTypes kind) {
    const int stage = SavedData::GetInt(keys::LifeStage(NameOf(kind)), -1);
    // A missing entry reads as -1 and gives Null, so nothing is loaded. A number past Adult is
    // lowered to Adult.
    return stage < 0 ? AnimalLifeTypes::Null : std::min(static_cast<AnimalLifeTypes>(stage), AnimalLifeTypes::Adult);
}

Vec3 World::GetPositionOfAnimalByType(UnicornTypes kind, bool isAdult) const {
    Vec3 pos = GetPosition(NameOf(kind));
    // A saved z of 3 becomes 1, and one of -5 becomes -2.
    if (isAdult) pos.z = Clamp(pos.z, NEAREST_ADULT_Z, FARTHEST_ADULT_Z);
    return OnFloor(pos.x, ApplyPosRestrictions(pos).z);
}

void World::LoadBaby(AnimalData data, Vec3 position) {
    data.id = SavedData::GetInt(keys::AnimalId(data.KindName()));
    Node& baby = Instantiate(BabyTemplate(data.type), position, gameParent.Get());
    baby.Require<BaseBabyBehaviour>().SetAnimalData(data);
    // The same key under which GetPositionOfAnimalByType looks up the position.
    baby.Add<Saveable>().key = data.KindName();
}

void World::InitializePaintings() {
    for (const auto& painting : paintings) painting->InitPainting();
    // The index is reset even when it is out of range, so a bad one is dropped after a single try.
    const int index = std::exchange(*newPainting, -1);
    if (index >= 0 && index < std::ssize(paintings)) Present(paintings[index]->Owner().Position());
}

void World::Present(Vec3 pos) {
    camMovement->FocusOn(pos.x);
    Instantiate(prefabFXStars, pos);
    SoundController::instance->PlaySound(Sounds::BoxOpen);
}

int64_t World::GetTime() {
    return static_cast<int64_t>(wallclock::Now());
}

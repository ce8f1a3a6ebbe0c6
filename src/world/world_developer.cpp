/*
 * Holds the tools for testing the game: wiping the save, adding creatures and coins, and hiding
 * parts of the interface. SetUpDeveloperTools keeps their node in development builds and destroys
 * it in others.
 */
#include "engine/core/app.h"
#include "engine/render/camera.h"
#include "engine/ui/input_field.h"
#include "foundation/settings/setting_reader.h"
#include "world/coins/coins_bar.h"
#include "world/decor/painting.h"
#include "world/world.h"

namespace {

constexpr int DEVELOPER_COINS = 20;

}  // namespace

void World::SetUpDeveloperTools() {
    if (app::IsDevelopmentBuild()) {
        developerTools->SetActive(true);
    } else {
        developerTools->Destroy();
    }
}

void World::DebugExit() {
    app::Quit();
}

void World::DebugCheckPass() {
    DebugMode(debugPass->GetText() == SettingReader::AssetObject()->DeveloperPassword);
}

void World::DebugMode(bool value) {
    debugObj->SetActive(value);
    debugPass->Owner().SetActive(false);
}

void World::ClearData() {
    SavedData::Clear();
    for (int index = 0; index < std::ssize(paintings); ++index) {
        // The overload with an error code does not throw on a file system error, so one painting
        // that cannot be removed does not stop the rest.
        std::error_code ignored;
        remove(Painting::FileOf(index), ignored);
    }
}

void World::SpawnNextCreature() {
    if (!inGame) return;
    const auto kind = static_cast<UnicornTypes>(animalCounter);
    // Moves on before the check below, so a kind that already exists uses up one call and the next
    // call tries the following kind. After the last kind it returns to 0.
    animalCounter = (animalCounter + 1) % KIND_COUNT;
    if (AnimalExists(kind)) return;
    LoadAdult(Vec3(0), UPRIGHT, gameParent.Get(), AnimalData(kind, AnimalLifeTypes::Adult), true);
    SavedData::SetInt(keys::LifeStage(NameOf(kind)), static_cast<int>(AnimalLifeTypes::Adult));
}

void World::DeleteDataAndQuit() {
    SavedData::Clear();
    app::Quit();
}

void World::AddDeveloperCoins() {
    if (inGame) coinsBar->AddCoins(DEVELOPER_COINS, gameCamera->ViewportToWorld(Vec2(0.5f)));
}

void World::ToggleUI() {
    canvas->SetActive(!canvas->IsActiveSelf());
}

Routine World::HideDevOptions() {
    devMenu->SetActive(false);
    co_await Seconds(devOptionsTime);
    devMenu->SetActive(true);
}

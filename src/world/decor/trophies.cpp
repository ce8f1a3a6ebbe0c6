/*
 * Turns the saved trophy level into a shelf with that many trophies switched on. InitTrophies
 * reads the level once into trophieLevel, which the private steps and Newest() then rely on, so a
 * level saved later shows only after another call.
 */
#include "world/decor/trophies.h"

#include "world/world.h"

void Trophies::Describe(Type<Trophies>& type) {
    type.Field("trophies", &Trophies::trophies).Watch("trophieLevel", &Trophies::trophieLevel);
}

void Trophies::InitTrophies() {
    // The clamp keeps later indexes inside the vector: with 5 trophies a saved 7 becomes 5 and a
    // saved -1 becomes 0.
    trophieLevel = std::clamp(SavedData::GetInt(keys::TROPHY_LEVEL), 0, static_cast<int>(trophies.size()));
    // DisplayTrophies only switches trophies on, so without this a second call with a lower level
    // would leave the old ones showing.
    HideAll();
    DisplayShelf();
    DisplayTrophies();
}

void Trophies::HideAll() {
    for (const auto& trophy : trophies) trophy->SetActive(false);
}

void Trophies::DisplayShelf() {
    // A level above 0 also means that the vector is not empty, thanks to the clamp, so back() is
    // valid here.
    if (trophieLevel > 0) World::instance->ExtendRoomWidth(trophies.back()->Position().x);
}

void Trophies::DisplayTrophies() {
    for (int index = 0; index < trophieLevel; ++index) trophies[index]->SetActive(true);
}

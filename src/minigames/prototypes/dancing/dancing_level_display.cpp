/*
 * Shows the list of dance levels, blocks those not yet unlocked and starts the chosen one. An item
 * passes its data to the display singleton, which places it on a carrier that outlives the scene
 * change. Progress and coins come from the saved data.
 */
#include "minigames/prototypes/dancing/dancing_level_display.h"

#include "engine/core/logs.h"
#include "engine/core/rng.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "minigames/prototypes/dancing/persistant_data_load.h"
#include "world/audio/sound_controller.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"

namespace {

constexpr int SMALL_KINDS = 11;
// Lets a missing entry be told apart from a stored level 0.
constexpr int NONE = -1;

}  // namespace

void DancingLevelDisplayItem::Describe(Type<DancingLevelDisplayItem>& type) {
    type.Field("greyedOut", &DancingLevelDisplayItem::greyedOut)
        .Field("data", &DancingLevelDisplayItem::data)
        .Action("Load", &DancingLevelDisplayItem::Load);
}

void DancingLevelDisplayItem::Load() {
    DancingLevelDisplay::instance->StartLevel(data);
}

void DancingLevelDisplayItem::Disable() {
    greyedOut->color = Color{0.5f, 0.5f, 0.5f, 0.5f};
    // The overlay catches clicks itself, in addition to the button being switched off.
    greyedOut->raycastTarget = true;
    if (auto* button = Owner().Get<Button>()) button->interactable = false;
}

void DancingLevelDisplay::Describe(Type<DancingLevelDisplay>& type) {
    type.Field("items", &DancingLevelDisplay::items)
        .Field("persistantDataLoad", &DancingLevelDisplay::persistantDataLoad)
        .Field("coinText", &DancingLevelDisplay::coinText);
}

void DancingLevelDisplay::OnCreate() {
    if (instance && instance.Get() != this) {
        logs::Warning("A second DancingLevelDisplay on {} is removed", Owner().FullPath());
        // The whole node goes, not just this component.
        return Owner().Destroy();
    }
    instance = this;
}

void DancingLevelDisplay::OnStart() {
    DisableUnplayableLevels();
    coinText->text = std::to_string(SavedData::GetInt(keys::COINS));
}

int DancingLevelDisplay::GetCurrentLevel() const {
    const int current = SavedData::GetInt(keys::CURRENT_DANCING_LEVEL, NONE);
    if (current != NONE) return current;
    SavedData::SetInt(keys::CURRENT_DANCING_LEVEL, 0);
    return 0;
}

void DancingLevelDisplay::DisableUnplayableLevels() {
    const int current = GetCurrentLevel();
    for (const Ref<DancingLevelDisplayItem>& item : items) {
        // With 2 stored, levels up to 2 stay open and level 3 is greyed out.
        if (item->data.level > current) item->Disable();
    }
}

void DancingLevelDisplay::StartLevel(DancingLevelData data) {
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    Node& carrier = Instantiate(persistantDataLoad, Vec3(0));
    // The level is passed by value, so the random skin changes this copy and not the item's own
    // data.
    data.playerSkin = rng::Int(0, SMALL_KINDS);
    // The carrier must be filled before the scene loads, since the dance manager reads it when it
    // starts.
    carrier.Require<PersistantDataLoad>().Init(data);
    scenes::Load("DancingPrototype");
}

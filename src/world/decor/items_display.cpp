/*
 * Shows and hides the room's decorations by the unlock flags in the saved data, one flag per
 * level. OnCreate hides them all and DisplayItems applies the flags, while SetItemOwnedByLevel
 * only records a win and does not show it.
 */
#include "world/decor/items_display.h"

#include "world/save/keys.h"
#include "world/save/saved_data.h"

namespace {

bool IsWon(int level) {
    return SavedData::GetInt(keys::ItemUnlocked(level)) == 1;
}

}  // namespace

void ItemsDisplay::Describe(Type<ItemsDisplay>& type) {
    // Before the decorations, so that none comes to life until it has been won.
    type.Order(-40).Field("sortedObjects", &ItemsDisplay::sortedObjects).Field("unlockAll", &ItemsDisplay::unlockAll);
}

void ItemsDisplay::OnCreate() {
    instance = this;
    HideAll();
}

void ItemsDisplay::SetItemOwnedByLevel(int level) {
    SavedData::SetInt(keys::ItemUnlocked(level), 1);
}

void ItemsDisplay::DisplayItems() {
    for (int level = 0; level < Count(); ++level) sortedObjects[level]->SetActive(unlockAll || IsWon(level));
}

void ItemsDisplay::HideAll() {
    for (const auto& item : sortedObjects) item->SetActive(false);
}

Node* ItemsDisplay::GetDisplayItemByLevel(int level) const {
    // With levels 2 and 3 won, asking for 2 gives the decoration of level 4. The search does not
    // wrap round to lower levels, and a negative level gives null.
    for (; level >= 0 && level < Count(); ++level) {
        if (!IsWon(level)) return sortedObjects[level].Get();
    }
    return nullptr;
}

int ItemsDisplay::GetToyGiftIndexByItem(const Node& item) const {
    return static_cast<int>(std::find(sortedObjects.begin(), sortedObjects.end(), &item) - sortedObjects.begin());
}

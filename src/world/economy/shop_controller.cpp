/*
 * Runs the egg shop over the cards below its panel, which are looked up afresh on each call. A
 * purchase comes in as a name and is handed to the matching card, which does the buying itself.
 * Saved ownership is copied into the cards by RestorePurchases, and the cards' sale and price
 * checks also decide what the shop button's badge announces.
 */
#include "world/economy/shop_controller.h"

#include "engine/render/sprite.h"
#include "world/audio/sound_controller.h"
#include "world/coins/coins_bar.h"
#include "world/decor/new_item_notification.h"
#include "world/economy/shop_item_data.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"
#include "world/world.h"

void ShopController::Describe(Type<ShopController>& type) {
    type.Field("newItemNotification", &ShopController::newItemNotification).Action("Buy", &ShopController::Buy);
}

std::vector<ShopItemData*> ShopController::Entries() const {
    return Owner().GetAllInChildren<ShopItemData>(true);
}

void ShopController::RestorePurchases() {
    // The marks must be set before the redraw, because a card shows its price button according to
    // owned.
    for (ShopItemData* entry : Entries()) entry->owned = SavedData::GetInt(keys::ShopOwned(entry->Name())) == 1;
    RefreshShop();
}

void ShopController::RefreshShop() {
    for (ShopItemData* entry : Entries()) entry->InitNoIAPShop();
}

void ShopController::Buy(std::string item) {
    for (ShopItemData* entry : Entries()) {
        // An entry that is not for sale is passed over without a sound. The first match ends the
        // search, whether it is bought or refused.
        if (entry->Name() != item || !entry->IsForSale()) continue;
        if (entry->IsAffordable()) {
            entry->Buy();
        } else {
            World::coinsBar->CoinsNotEnough();
            SoundController::instance->PlaySound(Sounds::NotEnough);
        }
        return;
    }
}

void ShopController::CanPurchaseNewEgg() {
    for (const ShopItemData* entry : Entries()) {
        if (!entry->IsForSale() || !entry->IsAffordable()) continue;
        // An egg can be had, but the badge is not free to change, so it is left as it is and not
        // hidden.
        if (newItemNotification->state != NotificationState::CanBeEnabled) return;
        // While the room has no animals every entry is skipped here, so the loop runs out and the
        // badge is hidden.
        if (World::instance->animals.empty() || SavedData::GetInt(keys::BadgeSeen(entry->egg->Name())) != 0) continue;
        newItemNotification->Show(NotificationType::NewShopItem, entry->egg);
        return;
    }
    newItemNotification->Hide();
}

#pragma once

#include "engine/scene/component.h"

class NewItemNotification;
class ShopItemData;

/// The egg shop's panel. Its methods also work while it is closed.
class ShopController : public Component {
public:
    static void Describe(Type<ShopController>& type);

    /// Marks what the saved data says was bought, and redraws.
    void RestorePurchases();
    void RefreshShop();
    /// Puts the first egg that is affordable and new to the player on the shop button's badge, or hides the badge.
    void CanPurchaseNewEgg();
    /// The action of an entry's buy button, with the entry's name.
    void Buy(std::string item);

    Ref<NewItemNotification> newItemNotification;

private:
    /// The cards below the panel, in the order shown.
    std::vector<ShopItemData*> Entries() const;
};

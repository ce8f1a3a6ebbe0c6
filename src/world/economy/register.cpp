/*
 * Registers the egg shop's panel and its cards as components.
 */
#include "world/economy/register.h"

#include "world/economy/shop_controller.h"
#include "world/economy/shop_item_data.h"

void RegisterWorldEconomy() {
    RegisterComponents<ShopController, ShopItemData>();
}

/*
 * Registers the decoration components in one call, including the badge for new items and the
 * trophies.
 */
#include "world/decor/register.h"

#include "world/decor/items_display.h"
#include "world/decor/new_item_notification.h"
#include "world/decor/painting.h"
#include "world/decor/trophies.h"
#include "world/decor/trophy_for_pop_up.h"

void RegisterWorldDecor() {
    RegisterComponents<ItemsDisplay, NewItemNotification, Painting, Trophies, TrophyForPopUp>();
}

/*
 * Registers the bed and the care items as components; RegisterCreatures calls it with its own.
 */
#include "creatures/care/register.h"

#include "creatures/care/bed_behaviour.h"
#include "creatures/care/item_food_box.h"
#include "creatures/care/item_milk_bottle.h"
#include "creatures/care/item_speaker.h"

void RegisterCare() {
    RegisterComponents<BedBehaviour, ItemBehaviour, ItemFoodBox, ItemMilkBottle, ItemSpeaker>();
}

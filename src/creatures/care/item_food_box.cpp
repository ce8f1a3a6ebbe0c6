/*
 * Feeds a creature by dragging the food box onto it. While dragged, the box makes a walking
 * creature stop; when the touch ends it either feeds one below it or flies home.
 */
#include "creatures/care/item_food_box.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "world/world.h"

void ItemFoodBox::Describe(Type<ItemFoodBox>& type) {
    type.Base<ItemBehaviour>().Field("TagFilter", &ItemFoodBox::TagFilter);
}

void ItemFoodBox::OnTouch(std::shared_ptr<QuovTouch> newTouch) {
    ItemBehaviour::OnTouch(std::move(newTouch));
    // Baby colliders stay off until `CancelInteraction` turns them on again.
    World::SetBabyCollidersActive(false);
}

void ItemFoodBox::CancelInteraction() {
    ItemBehaviour::CancelInteraction();
    World::SetBabyCollidersActive(true);
}

void ItemFoodBox::OnFrame() {
    if (state == ItemState::Dragging) {
        const std::vector<Collider2D*> under = Drag();
        Offer(under);
        if (touch->HasEnded()) Drop(under);
    } else if (state == ItemState::Returning) {
        // A box that fed a creature stays `Hidden` until that creature is gone or no longer
        // eating.
        Return();
    } else if (state == ItemState::Hidden && (!animal || animal->State() != AnimalState::Eating)) {
        state = ItemState::None;
    }
}

void ItemFoodBox::Offer(const std::vector<Collider2D*>& under) {
    for (const Collider2D* collider : under) {
        BaseAnimalBehaviour* nearest = AnimalOf(*collider);
        if (!nearest) continue;
        if (nearest->State() == AnimalState::Walking) nearest->SetState(AnimalState::StopForFood);
        // Only the first creature found is considered, even if it was not walking.
        return;
    }
}

void ItemFoodBox::Drop(const std::vector<Collider2D*>& under) {
    // Comes first because it sets the state to `Returning`; a successful feeding below then
    // replaces that with `Hidden` and skips the flight.
    CancelInteraction();
    for (const Collider2D* collider : under) {
        animal = AnimalOf(*collider);
        if (!animal || !animal->CanEat()) continue;
        animal->SetState(AnimalState::Eating);
        state = ItemState::Hidden;
        JumpHome();
        return;
    }
}

BaseAnimalBehaviour* ItemFoodBox::AnimalOf(const Collider2D& collider) const {
    // The tag is tested on the collider's own node, while the creature may sit higher up.
    return collider.Owner().HasTag(TagFilter) ? collider.Owner().GetInParents<BaseAnimalBehaviour>() : nullptr;
}

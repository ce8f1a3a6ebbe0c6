#pragma once

#include "creatures/care/item_behaviour.h"

class BaseAnimalBehaviour;

/// Stops the adults that it is dragged over, and feeds the one that it is dropped on.
class ItemFoodBox : public ItemBehaviour {
public:
    static void Describe(Type<ItemFoodBox>& type);

    void OnTouch(std::shared_ptr<QuovTouch> newTouch) override;
    void CancelInteraction() override;

private:
    void OnFrame() override;
    void Offer(const std::vector<Collider2D*>& under);
    void Drop(const std::vector<Collider2D*>& under);
    BaseAnimalBehaviour* AnimalOf(const Collider2D& collider) const;

    /// The tag of the adults' touch colliders.
    std::string TagFilter;
    Ref<BaseAnimalBehaviour> animal;
};

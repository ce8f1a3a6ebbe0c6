#include "world/trash/trash_behaviour.h"

#include "world/audio/sound_controller.h"
#include "world/coins/coins_bar.h"
#include "world/world.h"

void TrashBehaviour::Describe(Type<TrashBehaviour>& type) {
    type.Watch("trashData", &TrashBehaviour::trashData);
}

void TrashBehaviour::OnTouch(std::shared_ptr<QuovTouch>) {
    World& world = *World::instance;
    World::coinsBar->AddCoins(trashData.coinAmount, Owner().Position());
    SoundController::instance->PlaySound(trashData.IsPaper() ? Sounds::PickUpPaperTrash : Sounds::PickUpWetTrash);
    world.ForgetTrash(Owner());
    Instantiate(world.poofFX, Owner().Position());
    // Off at once, so that a second finger in this frame cannot be paid too.
    Owner().SetActive(false);
    Owner().Destroy();
}

#include "minigames/postcard/postcard_recipient.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "minigames/postcard/postcard_controller.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"
#include "world/world.h"

namespace {

/// An egg that cannot take a hat yet stays in the background.
constexpr Color WAITING_TINT{1, 1, 1, 0.45f};

}  // namespace

void PostcardRecipient::Describe(Type<PostcardRecipient>& type) {
    type.Field("button", &PostcardRecipient::button)
        .Field("img", &PostcardRecipient::img)
        .Field("spriteAdult", &PostcardRecipient::spriteAdult)
        .Field("kind", &PostcardRecipient::kind)
        .Action("Send", &PostcardRecipient::Send);
}

void PostcardRecipient::OnStart() {
    if (World::GetAnimalLifeType(kind) == AnimalLifeTypes::Adult) img->sprite = spriteAdult;
    // Eggs and newborns have no head for a hat.
    constexpr int NEWBORN = static_cast<int>(AnimalLifeTypes::Newborn);
    button->interactable = SavedData::GetInt(keys::LifeStage(NameOf(kind)), -1) > NEWBORN;
    if (!button->interactable) img->color = WAITING_TINT;
}

void PostcardRecipient::Send() {
    PostcardController::instance->SendTo(static_cast<int>(kind));
}

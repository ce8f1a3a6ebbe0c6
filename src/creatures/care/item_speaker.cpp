/*
 * Acts as a push button: a touch marks it clicked, runs the actions and is kept, so that OnFrame
 * can let the button go once that touch has ended.
 */
#include "creatures/care/item_speaker.h"

#include "world/audio/sound_controller.h"
#include "world/widgets/ui_animated_button.h"

void ItemSpeaker::Describe(Type<ItemSpeaker>& type) {
    type.Base<ItemBehaviour>().Field("onClick", &ItemSpeaker::onClick).Field("btn", &ItemSpeaker::btn);
}

void ItemSpeaker::OnTouch(std::shared_ptr<QuovTouch> newTouch) {
    btn->clicked = true;
    onClick.Run(Owner());
    quovTouch = std::move(newTouch);
    SoundController::instance->PlaySound(Sounds::ButtonClick);
}

void ItemSpeaker::OnFrame() {
    if (!quovTouch || !quovTouch->HasEnded()) return;
    btn->clicked = false;
    quovTouch = nullptr;
}

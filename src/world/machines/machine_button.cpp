/*
 * Turns a touch on the button into a click that is stored until someone asks for it. OnTouch()
 * notes where the touch began, OnFrame() waits for its end, and clicked() hands out the stored
 * click and clears it.
 */
#include "world/machines/machine_button.h"

#include "world/machines/machine.h"

namespace {

constexpr float CLICK_RADIUS_PIXELS = 50;

}  // namespace

void MachineButton::Describe(Type<MachineButton>& type) {
    type.Field("machine", &MachineButton::machine).Field("pressAnimation", &MachineButton::pressAnimation);
}

void MachineButton::OnTouch(std::shared_ptr<QuovTouch> newTouch) {
    if (!newTouch) return;
    touch = std::move(newTouch);
    clickPos = touch->screenPos;
    machine->AnswerTouch(pressAnimation);
}

void MachineButton::OnFrame() {
    // A touch that ends 30 pixels from its start is a click; one that ends 50 or more away is not.
    if (touch && touch->HasEnded() && glm::distance(touch->screenPos, clickPos) < CLICK_RADIUS_PIXELS) SetClicked();
}

void MachineButton::SetClicked() {
    state = ButtonState::Clicked;
    touch = nullptr;
}

bool MachineButton::clicked() {
    return std::exchange(state, ButtonState::Neutral) == ButtonState::Clicked;
}

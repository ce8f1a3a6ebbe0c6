#pragma once

#include "engine/rig/rig_animation_ref.h"
#include "engine/scene/component.h"
#include "world/touch/quov_touch.h"

class Machine;

/// A button that is drawn by the machine's rig. A click is a touch that ends close to where it began.
class MachineButton : public Component, public ITouchable {
public:
    enum class ButtonState { Neutral, Clicked };

    static void Describe(Type<MachineButton>& type);

    void OnTouch(std::shared_ptr<QuovTouch> newTouch) override;
    virtual void SetClicked();
    /// True once for each click.
    bool clicked();

protected:
    void OnFrame() override;

    Ref<Machine> machine;

private:
    RigAnimationRef pressAnimation;

    std::shared_ptr<QuovTouch> touch;
    ButtonState state = ButtonState::Neutral;
    Vec2 clickPos{0};
};

#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace YUVEX::MODULE::DailyBonus {

/// The finger that blinks over what the player should tap next, while its condition holds.
class FingerHintScript : public Component {
public:
    static void Describe(Type<FingerHintScript>& type);

    static constexpr float SHOWTIME = 1.666f;
    static constexpr float HIDETIME = 3;

    /// From the next blink on. `offset`, from the target's middle, is in the panel's world units.
    void SetFingerClickTarget(Node& target, Vec3 offset, std::function<void(bool)> onHint = nullptr,
                              std::function<bool()> checker = nullptr);
    /// At once.
    void HideFinger();

private:
    void OnStart() override;
    Routine ShowFingerHint();

    /// Shown and hidden.
    Ref<Node> graphic;
    bool isShowFinger = false;
    std::function<void(bool)> onFingerHint;
    std::function<bool()> checkShouldShow;
};

}  // namespace YUVEX::MODULE::DailyBonus

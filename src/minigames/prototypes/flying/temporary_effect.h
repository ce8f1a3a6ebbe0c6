#pragma once

#include <functional>

#include "engine/scene/component.h"

/// A timed effect of the flying prototype, such as the protection after a hit or a power-up: it calls its end once,
/// `duration` seconds after `Init`, and then removes its node. Callbacks must hold their targets by `Ref`, since the
/// power-up that made the effect is gone by the time they run.
class TemporaryEffect : public Component {
public:
    static void Describe(Type<TemporaryEffect>& type);

    void Init(float duration, const std::function<void()>& onStart, std::function<void(float)> onUpdate,
              std::function<void()> onEnd);

    /// Ends it at once, as if its time were up.
    void Finish();

private:
    void OnFrame() override;

    float duration = 0;
    float timer = 0;
    std::function<void()> onEnd;
    std::function<void(float)> onUpdate;
    bool initialized = false;
};

#pragma once

#include <limits>

#include "engine/scene/component.h"

enum class TimerState { None, Counting, Completed };

/// Keeps a creature from walking straight back into the kind of thing that it has just left.
class CoolDownTimer : public Component {
public:
    static constexpr float DEFAULT_TIME = std::numeric_limits<float>::quiet_NaN();

    static void Describe(Type<CoolDownTimer>& type);

    /// Time counted for an earlier object goes on counting.
    void StartTimer(Node& object, float seconds = DEFAULT_TIME);
    void Reset();
    void Complete() { Reset(); }
    bool IsCoolDownCompleteForObject(const Node& object) const;

private:
    void OnFrame() override;

    float time = 2.5f;
    float timer = 0;
    float assignedTime = 0;
    TimerState state = TimerState::None;
    Ref<Node> timerObject;
};

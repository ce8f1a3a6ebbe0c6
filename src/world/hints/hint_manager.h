#pragma once

#include "world/hints/hint.h"

enum class HintManState { None, Show };

/// Lets one hint play at a time, and only where it can be seen. In a scene without one, no hint plays.
class HintManager : public Component {
public:
    static inline Ref<HintManager> instance;

    static void Describe(Type<HintManager>& type);

    static void ManageHint(Hint& hint);
    static void RemoveHint(const Hint& hint);
    /// Answering true starts the hint's turn.
    static bool CanShowHint(const Hint& hint);
    /// All hints of that type wait a whole interval again.
    static void ResetHintTimers(HintType type);

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

    float showTime = 4;

    std::vector<Ref<Hint>> hints;
    HintManState state = HintManState::None;
    float showTimer = 0;
};

#pragma once

#include "engine/scene/component.h"
#include "foundation/layout/safe_areas.h"

class UiRect;

/// Keeps its rectangle clear of notches, round corners and system bars. Its parent should fill the screen.
class SafeArea : public Component {
public:
    static void Describe(Type<SafeArea>& type);
    /// So long a screen is taken to have a notch, whatever the system says.
    static bool IsNotchScreen() { return safe_areas::IsLongerThan(NOTCH_RATIO); }

    void Refresh();
    /// In pixels.
    virtual Rect GetSafeArea() const { return safe_areas::Measure(NOTCH_RATIO, Sim); }
    void ApplySafeArea(Rect area);

    SimDevice Sim = SimDevice::None;
    bool ConformX = true;
    bool ConformY = true;

private:
    static constexpr float NOTCH_RATIO = 1.9f;

    void OnCreate() override;
    void OnFrame() override { Refresh(); }

    Ref<UiRect> panel;
    Rect lastSafeArea;
};

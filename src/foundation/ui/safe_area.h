#pragma once

#include "engine/scene/component.h"

class UiRect;

/// Keeps its rectangle clear of notches, round corners and system bars. Its parent should fill the screen.
class SafeArea : public Component {
public:
    enum class SimDevice { None, iPhoneX, iPhoneXsMax };

    static void Describe(Type<SafeArea>& type);
    /// So long a screen is taken to have a notch, whatever the system says.
    static bool IsNotchScreen();

    void Refresh();
    /// In pixels.
    Rect GetSafeArea() const;
    void ApplySafeArea(Rect area);

    /// Lets a developer see a layout as that phone would show it.
    SimDevice Sim = SimDevice::None;
    bool ConformX = true;
    bool ConformY = true;

private:
    void OnCreate() override;
    void OnFrame() override { Refresh(); }

    Ref<UiRect> panel;
    Rect lastSafeArea;
};

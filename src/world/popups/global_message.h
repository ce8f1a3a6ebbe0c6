#pragma once

#include "engine/scene/component.h"

/// The toast that says that no video is ready. There is one for the whole run, and its words are its template's.
class GlobalMessage : public Component {
public:
    static inline Ref<GlobalMessage> Instance;

    static void Describe(Type<GlobalMessage>& type);

    static void Show();
    /// Harmless when it is not showing.
    static void Hide();
    static bool IsActive();

    void HideOnClick();

private:
    void OnCreate() override;
    void OnFrame() override;

    float visibleTime = 3;
    float visibleTimer = 0;
};

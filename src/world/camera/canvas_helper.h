#pragma once

#include "engine/core/event.h"
#include "engine/platform/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

class UiRect;

/// Fits a panel of its canvas into the screen's safe area. The oldest one alive watches the screen for all.
class CanvasHelper : public Component {
public:
    static inline Event<> onOrientationChange;
    static inline Event<> onResolutionChange;

    static void Describe(Type<CanvasHelper>& type);

    /// As of the last change of the screen.
    static bool IsLandscape() { return isLandscape; }
    // These two need one to be alive.
    static Vec2 GetCanvasSize();
    static Vec2 GetSafeAreaSize();

    void ApplySafeArea();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    static void OrientationChanged();
    static void ResolutionChanged();
    static void SafeAreaChanged();

    static inline std::vector<Ref<CanvasHelper>> helpers;
    static inline PerRun<bool> isLandscape = false;
    static inline PerRun<ScreenOrientation> lastOrientation = ScreenOrientation::Portrait;
    static inline PerRun<Vec2> lastResolution = Vec2(0);
    static inline PerRun<Rect> lastSafeArea;

    Ref<UiRect> safeAreaTransform;
    /// While off, fixed margins at the sides stand in for what the system reports.
    bool notchBySafeArea = true;
};

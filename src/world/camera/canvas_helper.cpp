/*
 * Keeps a panel inside the screen's safe area and announces changes of the screen's size and
 * orientation. All live helpers share one list and one static record of the last screen state;
 * OnCreate joins the list and OnDestroy leaves it. The front helper alone polls the screen in
 * OnFrame, so each event fires once per change, while a changed safe area is applied to every
 * helper in the list.
 */
#include "world/camera/canvas_helper.h"

#include "engine/ui/ui_rect.h"
#include "foundation/layout/safe_area.h"

namespace {

/// In pixels.
constexpr float NOTCH_MARGIN = 100;

}  // namespace

void CanvasHelper::Describe(Type<CanvasHelper>& type) {
    type.Field("safeAreaTransform", &CanvasHelper::safeAreaTransform)
        .Field("notchBySafeArea", &CanvasHelper::notchBySafeArea);
}

void CanvasHelper::OnCreate() {
    helpers.emplace_back(this);
    // A recorded size means that an earlier helper has taken the first reading. Overwriting it
    // here could swallow a change that OnFrame has yet to notice, and its event would not fire.
    if (*lastResolution != Vec2(0)) return;
    lastOrientation = screen::Orientation();
    lastResolution = screen::Size();
    lastSafeArea = screen::SafeArea();
}

void CanvasHelper::OnStart() {
    // Here the reported area covers the whole screen although there is a notch, so it leaves
    // nothing out and the fixed margins take over.
    if (*lastResolution == lastSafeArea->Size() && SafeArea::IsNotchScreen()) notchBySafeArea = false;
    ApplySafeArea();
}

void CanvasHelper::OnDestroy() {
    std::erase(helpers, this);
}

void CanvasHelper::OnFrame() {
    if (helpers.front() != this) return;
    if (screen::Size() != *lastResolution) ResolutionChanged();
    // Both handlers write `isLandscape`; when size and orientation change in the same frame, the
    // orientation has the last word.
    if (screen::Orientation() != *lastOrientation) OrientationChanged();
    if (screen::SafeArea() != *lastSafeArea) SafeAreaChanged();
}

void CanvasHelper::ApplySafeArea() {
    if (!safeAreaTransform) return;
    Rect area = screen::SafeArea();
    if (!notchBySafeArea) {
        // On a screen 2000 pixels wide whose area spans all of it, the panel runs from x 100 to
        // 1900.
        area.x = NOTCH_MARGIN;
        area.width -= 2 * NOTCH_MARGIN;
    }
    safeAreaTransform->SetAnchors(area.Min() / screen::Size(), area.Max() / screen::Size());
}

void CanvasHelper::OrientationChanged() {
    lastOrientation = screen::Orientation();
    isLandscape = lastOrientation == ScreenOrientation::Landscape;
    onOrientationChange.Fire();
}

void CanvasHelper::ResolutionChanged() {
    lastResolution = screen::Size();
    isLandscape = lastResolution->x > lastResolution->y;
    onResolutionChange.Fire();
}

void CanvasHelper::SafeAreaChanged() {
    lastSafeArea = screen::SafeArea();
    for (const auto& helper : helpers) helper->ApplySafeArea();
}

Vec2 CanvasHelper::GetCanvasSize() {
    return UiRect::Of(helpers.at(0)->Owner()).Size();
}

Vec2 CanvasHelper::GetSafeAreaSize() {
    for (const auto& helper : helpers) {
        if (helper->safeAreaTransform) return helper->safeAreaTransform->Size();
    }
    return GetCanvasSize();
}

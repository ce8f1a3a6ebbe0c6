/*
 * Anchors its panel to the safe area's share of the screen. OnCreate looks the panel up, and
 * Refresh then leaves the anchors alone while the measured area stays the same.
 */
#include "foundation/layout/safe_area.h"

#include "engine/core/logs.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_rect.h"

void SafeArea::Describe(Type<SafeArea>& type) {
    type.Field("Sim", &SafeArea::Sim).Field("ConformX", &SafeArea::ConformX).Field("ConformY", &SafeArea::ConformY);
}

void SafeArea::OnCreate() {
    panel = Owner().Get<UiRect>();
    if (!panel) {
        logs::Error("Cannot apply the safe area: there is no UiRect on {}", Owner().name);
        Owner().Destroy();
    }
    Refresh();
}

void SafeArea::Refresh() {
    const Rect area = GetSafeArea();
    // OnCreate comes here even when it found no panel.
    if (panel && area != lastSafeArea) ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(Rect area) {
    // Stored before Conform, since Refresh compares the measured area.
    lastSafeArea = area;
    area = safe_areas::Conform(area, ConformX, ConformY);
    panel->SetAnchors(area.Min() / screen::Size(), area.Max() / screen::Size());
    safe_areas::LogApplied(Owner(), area);
}

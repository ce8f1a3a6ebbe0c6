/*
 * Fits the anchors of a UiRect to the usable part of the screen. Refresh runs in every frame, but
 * writes anchors and a log line only when the area differs from the last one applied.
 */
#include "foundation/ui/safe_area.h"

#include "engine/core/logs.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr float NOTCH_RATIO = 1.9f;
constexpr float NOTCH_PIXELS = 100;

/// In fractions of the screen.
struct SimulatedAreas {
    Rect portrait;
    Rect landscape;
};

constexpr SimulatedAreas IPHONE_X{{0, 0.04187192f, 1, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}};
constexpr SimulatedAreas IPHONE_XS_MAX{{0, 0.03794643f, 1, 0.9129464f},
                                       {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}};

Rect InPixels(const SimulatedAreas& device) {
    const Rect& share = screen::Height() > screen::Width() ? device.portrait : device.landscape;
    // On a screen of 1125 by 2436, the portrait share of IPHONE_X runs from y 102 to y 2304.
    return Rect::FromCorners(share.Min() * screen::Size(), share.Max() * screen::Size());
}

}  // namespace

void SafeArea::Describe(Type<SafeArea>& type) {
    type.Field("Sim", &SafeArea::Sim).Field("ConformX", &SafeArea::ConformX).Field("ConformY", &SafeArea::ConformY);
}

bool SafeArea::IsNotchScreen() {
    const Vec2 size = screen::Size();
    // 1920 by 1080 gives 1.78 and is no notch screen; 2340 by 1080 gives 2.17 and is one.
    return std::max(size.x, size.y) / std::min(size.x, size.y) > NOTCH_RATIO;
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
    // The panel is missing when OnCreate found no UiRect, and OnCreate still calls this.
    if (panel && area != lastSafeArea) ApplySafeArea(area);
}

Rect SafeArea::GetSafeArea() const {
    if (Sim != SimDevice::None) return InPixels(Sim == SimDevice::iPhoneX ? IPHONE_X : IPHONE_XS_MAX);
    const Rect area = screen::SafeArea();
    if (!IsNotchScreen()) return area;
    if (screen::Width() > screen::Height()) return {NOTCH_PIXELS, area.y, area.width - 2 * NOTCH_PIXELS, area.height};
    return {area.x, NOTCH_PIXELS, area.width, area.height - 2 * NOTCH_PIXELS};
}

void SafeArea::ApplySafeArea(Rect area) {
    // Stored before the axes are widened, because Refresh compares it with the plain result of
    // GetSafeArea; the widened area would differ again in every frame.
    lastSafeArea = area;
    const Vec2 whole = screen::Size();
    if (!ConformX) area = {0, area.y, whole.x, area.height};
    if (!ConformY) area = {area.x, 0, area.width, whole.y};
    // Anchors are fractions of the parent: an edge at 100 of 2340 pixels becomes about 0.043.
    panel->SetAnchors(area.Min() / whole, area.Max() / whole);
    logs::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", Owner().name, area.x,
               area.y, area.width, area.height, whole.x, whole.y);
}

/*
 * Measures the safe area from the full screen size and safe_areas::ELONGATED, with Sim passed
 * along.
 */
#include "shell/layout/safe_area_ui.h"

#include "engine/platform/screen.h"

namespace YUVEX::MODULE {

void SafeAreaUI::Describe(Type<SafeAreaUI>& type) {
    type.Base<SafeArea>();
}

Rect SafeAreaUI::GetSafeArea() const {
    return safe_areas::Measure(safe_areas::ELONGATED, Sim, Rect{0, 0, screen::Size().x, screen::Size().y});
}

}  // namespace YUVEX::MODULE

/*
 * Holds one surface size and DPI for the whole program. Resize writes them, and the other
 * functions work out their answers from them on each call, so no derived value can go stale.
 */
#include "engine/platform/screen.h"

#include <algorithm>

namespace screen {
namespace {

int currentWidth = DEFAULT_WIDTH;
int currentHeight = DEFAULT_HEIGHT;
float currentDpi = DEFAULT_DPI;

}  // namespace

int Width() {
    return currentWidth;
}

int Height() {
    return currentHeight;
}

Vec2 Size() {
    return Vec2(currentWidth, currentHeight);
}

float Aspect() {
    return Size().x / Size().y;
}

float Dpi() {
    return currentDpi;
}

ScreenOrientation Orientation() {
    return currentHeight > currentWidth ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

Rect SafeArea() {
    return Rect{0, 0, Size().x, Size().y};
}

void Resize(int width, int height, float dpi) {
    currentWidth = std::max(width, 1);
    // At least 1, so that Aspect never divides by zero.
    currentHeight = std::max(height, 1);
    currentDpi = dpi;
}

}  // namespace screen

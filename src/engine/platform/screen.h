#pragma once

#include "engine/core/math.h"

enum class ScreenOrientation { Portrait, Landscape };

/// The surface that the game is shown on, in pixels: the window's inside, or what `playtest` pretends it is.
namespace screen {

constexpr int DEFAULT_WIDTH = 1280;
constexpr int DEFAULT_HEIGHT = 720;
constexpr float DEFAULT_DPI = 96;

int Width();
int Height();
Vec2 Size();
/// Width over height.
float Aspect();
float Dpi();
ScreenOrientation Orientation();
/// The part that no notch or system bar covers. On a desktop that is all of it.
Rect SafeArea();

/// For whoever owns the surface.
void Resize(int width, int height, float dpi = DEFAULT_DPI);

}  // namespace screen

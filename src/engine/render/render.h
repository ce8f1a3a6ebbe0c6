#pragma once

#include "engine/core/image.h"

namespace render {

/// The loop's camera step: fires each camera's `beforeRender`, draws the cameras that have a target texture and, while
/// a window shows, the screen.
void RunCameras();

/// Draws the screen as it would look now, with or without a window. It fires no events and changes no target texture.
Image Screenshot();

/// How many draw calls the last picture of the screen took.
int ScreenDrawCalls();

}  // namespace render

void RegisterRender();

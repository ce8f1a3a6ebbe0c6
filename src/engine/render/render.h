#pragma once

#include "engine/core/image.h"

class RenderTexture;

namespace render {

/// The loop's camera step: fires each camera's `beforeRender`, draws the cameras that have a target texture and, while
/// a window shows, the screen.
void RunCameras();

/// Draws the screen as it would look now, with or without a window. It fires no events and changes no target texture.
Image Screenshot();

/// Draws the screen into that target as a window would show it, for a tool that runs without one.
void DrawScreenInto(RenderTexture& target);

/// Processor seconds that the main thread has spent in GL calls for drawing since the start, which a tool takes off
/// a frame's time to see the engine's own share.
double DriverSeconds();

/// How many draw calls the last picture of the screen took.
int ScreenDrawCalls();

}  // namespace render

void RegisterRender();

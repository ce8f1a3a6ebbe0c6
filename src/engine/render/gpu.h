#pragma once

#include <optional>

#include "engine/core/math.h"

class DrawList;

/// Where draw lists meet GL. Private to engine/render.
namespace gpu {

/// Something to draw on. Framebuffer 0 is the window.
struct Surface {
    unsigned framebuffer = 0;
    Vec2i size{0};
};

enum class Resource { Texture, Framebuffer, Program };

/// The projection for positions in pixels from the bottom-left.
Mat4 PixelsToClip(Vec2i size);

void Clear(const Surface& surface, Color color);
/// Answers the number of draw calls.
int Draw(const Surface& surface, const DrawList& list, const Mat4& worldToClip);

/// Processor seconds that this thread has spent in `Clear` and `Draw`, which are almost all GL calls.
double DriverSeconds();

/// Frees a GL object at the next drawing. Not at once: its owner may be a static that outlives the driver.
void Discard(Resource kind, unsigned name);

}  // namespace gpu

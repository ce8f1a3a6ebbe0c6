#pragma once

#include <optional>
#include <span>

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
/// A list as it is about to be drawn.
struct Picture {
    const DrawList* list = nullptr;
    Mat4 worldToClip{1};
    Vec2i pixels{0};
};

/// Sends to GL the textures of these lists that are not there yet, all together, which is quicker than one by one as
/// `Draw` meets them, and only in as much detail as the pictures need.
void PrepareTextures(std::span<const Picture> pictures);

/// Processor seconds that this thread has spent in `Clear`, `Draw` and `PrepareTextures`, which are almost all GL calls
/// and the decoding of pictures for them.
double DriverSeconds();

/// Frees a GL object at the next drawing. Not at once: its owner may be a static that outlives the driver.
void Discard(Resource kind, unsigned name);
/// Deletes from GL what was discarded, which is otherwise done as the next picture is prepared.
void CollectGarbage();

}  // namespace gpu

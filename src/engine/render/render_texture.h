#pragma once

#include "engine/render/gpu.h"
#include "engine/render/texture.h"

class DrawList;
class Material;

/// A texture that is drawn into, by a camera or directly, and keeps what was drawn. It starts transparent.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, Sampling sampling = {.mipmaps = false});
    ~RenderTexture() override;

    /// Its pixels exist only in the driver.
    void Unload() = delete;

    void Clear(Color color);
    /// Draws the whole of `picture` over `area`, in texels from the bottom-left. No picture means the material's.
    void DrawQuad(const Texture* picture, const Rect& area, const Material& material);
    /// Draws triangles whose positions are texels from the bottom-left.
    void Draw(const DrawList& list);

    Image ReadPixels() const override;
    /// Of `extent` texels from `corner` on; what lies outside the texture is transparent.
    Image ReadPixels(Vec2i corner, Vec2i extent) const;

    /// For engine/render, which is about to draw into it.
    gpu::Surface Open();

private:
    gpu::Surface Surface() const;

    mutable unsigned framebuffer = 0;
};

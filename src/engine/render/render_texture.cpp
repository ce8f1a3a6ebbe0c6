/*
 * Draws into a texture through a framebuffer that is made on first use. Drawing and clearing go
 * through `Open`, which also marks the texture as changed, while reading goes through `Surface`,
 * which does not.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include "engine/render/draw_list.h"

RenderTexture::RenderTexture(int width, int height, Sampling sampling) : Texture({width, height}, nullptr, sampling) {}

RenderTexture::~RenderTexture() {
    gpu::Discard(gpu::Resource::Framebuffer, framebuffer);
}

void RenderTexture::Clear(Color color) {
    gpu::Clear(Open(), color);
}

void RenderTexture::DrawQuad(const Texture* picture, const Rect& area, const Material& material) {
    // Kept between calls so that the list is not built anew each time; it must be cleared first,
    // or the last call's quad would be drawn again.
    static DrawList list;
    list.Clear();
    list.SetMaterial(&material);
    list.AddQuad(picture, area, {0, 0, 1, 1}, Color::White());
    Draw(list);
}

void RenderTexture::Draw(const DrawList& list) {
    const gpu::Surface surface = Open();
    gpu::Draw(surface, list, gpu::PixelsToClip(surface.size));
}

Image RenderTexture::ReadPixels() const {
    return ReadPixels({0, 0}, {Width(), Height()});
}

Image RenderTexture::ReadPixels(Vec2i corner, Vec2i extent) const {
    // A negative extent counts as zero, giving an empty image.
    Image pixels(std::max(extent.x, 0), std::max(extent.y, 0));
    glBindFramebuffer(GL_FRAMEBUFFER, Surface().framebuffer);
    glReadPixels(corner.x, corner.y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
    // The texture holds premultiplied colours, while images are handed out with straight alpha.
    Unpremultiply(pixels.pixels);
    return pixels;
}

gpu::Surface RenderTexture::Open() {
    gpu::Surface surface = Surface();
    MarkChanged();
    return surface;
}

gpu::Surface RenderTexture::Surface() const {
    // GL never gives out 0 as the name of a new framebuffer, so 0 can mean that none is made yet.
    if (!framebuffer) {
        const GLuint texture = Handle();
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    return {framebuffer, {Width(), Height()}};
}

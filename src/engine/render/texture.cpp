#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <utility>

#include "engine/core/logs.h"
#include "engine/platform/gl_context.h"
#include "engine/render/gpu.h"
#include "engine/render/sprite.h"

namespace {

/// Smaller levels would blur neighbours in an atlas into each other.
constexpr int SMALLEST_MIPMAP_LEVEL = 3;

void Premultiply(Image& image) {
    // level * alpha / 255 rounded to the nearest, without a division or a branch: this runs over every texel of a page.
    const auto scale = [](unsigned level, unsigned alpha) {
        const unsigned product = level * alpha + 128;
        return static_cast<uint8_t>((product + (product >> 8)) >> 8);
    };
    for (Pixel& pixel : image.pixels) {
        pixel = {scale(pixel.r, pixel.a), scale(pixel.g, pixel.a), scale(pixel.b, pixel.a), pixel.a};
    }
}

void SendToBoundTexture(int x, int y, Image image) {
    Premultiply(image);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

}  // namespace

std::string Texture::FileName(std::string_view name) {
    return Sprite::FileName(name);
}

std::shared_ptr<Texture> Texture::Decode(const AssetEntry& entry) {
    return Sprite::Decode(entry)->CutOut();
}

Texture::Texture(Vec2i texels, std::function<Image()> source, Sampling sampling)
    : width(std::max(texels.x, 1)),
      height(std::max(texels.y, 1)),
      size(width, height),
      sampling(sampling),
      source(std::move(source)) {}

Texture::Texture(Image pixels, Sampling sampling) : Texture({pixels.width, pixels.height}, nullptr, sampling) {
    image = pixels.pixels.empty() ? Image(width, height) : std::move(pixels);
}

Texture::~Texture() {
    LetGo();
}

void Texture::LetGo() {
    gpu::Discard(gpu::Resource::Texture, std::exchange(handle, 0));
    residentInAll -= std::exchange(resident, 0);
}

std::shared_ptr<Texture> Texture::FromFile(std::string bytes, Sampling sampling) {
    const std::optional<Vec2i> texels = Image::Measure(bytes);
    if (!texels) {
        logs::Error("A picture file is damaged");
        return nullptr;
    }
    auto decode = [bytes = std::move(bytes), texels = *texels] {
        if (std::optional<Image> decoded = Image::Decode(bytes)) return std::move(*decoded);
        logs::Error("A picture file of {}x{} pixels is damaged", texels.x, texels.y);
        return Image(texels.x, texels.y);
    };
    return std::make_shared<Texture>(*texels, std::move(decode), sampling);
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Image(1, 1, {255, 255, 255, 255}), Sampling{.mipmaps = false});
    return white;
}

Image Texture::ReadPixels() const {
    if (image) return *image;
    return source ? source() : Image(width, height);
}

void Texture::Update(int x, int y, const Image& patch) {
    if (x < 0 || y < 0 || x + patch.width > width || y + patch.height > height) {
        throw std::out_of_range("The patch does not fit in the texture");
    }
    if (patch.pixels.empty()) return;
    if (source) image = std::exchange(source, nullptr)();
    if (image) {
        for (int row = 0; row < patch.height; ++row)
            std::copy_n(&patch.At(0, row), patch.width, &image->At(x, y + row));
        if (!handle) return;
    }
    glBindTexture(GL_TEXTURE_2D, Handle());
    SendToBoundTexture(x, y, patch);
    MarkChanged();
}

void Texture::Unload() {
    LetGo();
    mipmapsStale = true;
}

unsigned Texture::Handle() const {
    if (!handle) Upload();
    if (mipmapsStale && sampling.mipmaps) {
        glBindTexture(GL_TEXTURE_2D, handle);
        glGenerateMipmap(GL_TEXTURE_2D);
        mipmapsStale = false;
    }
    return handle;
}

void Texture::Upload() const {
    gl_context::Ensure();
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, sampling.mipmaps ? SMALLEST_MIPMAP_LEVEL : 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // A chain of mipmaps adds a third.
    resident = int64_t{4} * width * height * (sampling.mipmaps ? 4 : 3) / 3;
    residentInAll += resident;
    SendToBoundTexture(0, 0, Texture::ReadPixels());
}

/*
 * Keeps a picture's pixels, or a way to read them again, and puts them into GL when they are first
 * needed. Handle does this for one texture on demand; Prepare does it ahead for many, decoding on
 * threads while the GL calls stay on the calling thread. Both go through the same steps: settle
 * whether blocks or pixels are sent, MakeRoom, TexelsForGl, then Send. Colours reach GL with
 * premultiplied alpha, whichever form is stored. Much of the state changes in const methods, since
 * it only mirrors what GL holds.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <deque>
#include <future>
#include <stdexcept>
#include <utility>

#include "engine/core/blocks.h"
#include "engine/core/logs.h"
#include "engine/platform/gl_context.h"
#include "engine/render/gpu.h"
#include "engine/render/sprite.h"

namespace {

/// S3TC's form with 4x4 blocks of 16 bytes, which GLES headers leave to the extension.
constexpr GLenum BLOCKS_FORMAT = 0x83F3;  // GL_COMPRESSED_RGBA_S3TC_DXT5_EXT
/// What is quicker decoded here than a thread is started.
constexpr int64_t SMALL_BYTES = int64_t{1} << 20;
/// How much may be decoded at once for one picture.
constexpr int64_t DECODING_BYTES = int64_t{96} << 20;

// Expects the texture to be bound and its finest level to have room already.
void SendToBoundTexture(int x, int y, const Image& premultiplied) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, premultiplied.width, premultiplied.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.pixels.data());
}

Image Premultiplied(Image image) {
    Premultiply(image.pixels);
    return image;
}

}  // namespace

std::string Texture::FileName(std::string_view name) {
    return Sprite::FileName(name);
}

std::shared_ptr<Texture> Texture::Decode(const AssetEntry& entry) {
    return Sprite::Decode(entry)->CutOut();
}

Texture::Texture(Vec2i texels, std::function<Image()> source, Sampling sampling, Alpha alpha)
    : width(std::max(texels.x, 1)),
      height(std::max(texels.y, 1)),
      size(width, height),
      sampling(sampling),
      alpha(alpha),
      source(std::move(source)) {}

// An empty image is replaced by one of the texture's own size, which is at least 1x1.
Texture::Texture(Image pixels, Sampling sampling) : Texture({pixels.width, pixels.height}, nullptr, sampling) {
    image = pixels.pixels.empty() ? Image(width, height) : std::move(pixels);
}

Texture::~Texture() {
    LetGo();
}

// Both values are left at 0, so calling this again takes nothing more off the total. It does not
// touch `mipmapsStale`: whoever sends the texture anew must set that too.
void Texture::LetGo() const {
    gpu::Discard(gpu::Resource::Texture, std::exchange(handle, 0));
    residentInAll -= std::exchange(resident, 0);
}

std::shared_ptr<Texture> Texture::FromFile(std::string bytes, Sampling sampling, Alpha alpha) {
    // Copies of the reading function share this one string, and it stays alive for as long as the
    // texture may need to decode it again.
    const auto shared = std::make_shared<const std::string>(std::move(bytes));
    return FromFileReadAgain(
        *shared, [shared] { return *shared; }, sampling, alpha);
}

std::shared_ptr<Texture> Texture::FromFileReadAgain(std::string_view bytes, std::function<std::string()> read,
                                                    Sampling sampling, Alpha alpha) {
    // Only the size is found out now; decoding waits until the pixels are asked for.
    const std::optional<Vec2i> texels = Image::Measure(bytes);
    if (!texels) {
        logs::Error("A picture file is damaged");
        return nullptr;
    }
    auto decode = [read = std::move(read), texels = *texels]() -> Image {
        try {
            if (std::optional<Image> decoded = Image::Decode(read())) return std::move(*decoded);
            logs::Error("A picture file of {}x{} pixels is damaged", texels.x, texels.y);
        } catch (const std::exception& error) {
            logs::Error("A picture file of {}x{} pixels cannot be read: {}", texels.x, texels.y, error.what());
        }
        // A failure still yields an image of the measured size, so what is sent fits the room made
        // for it.
        return Image(texels.x, texels.y);
    };
    return std::make_shared<Texture>(*texels, std::move(decode), sampling, alpha);
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Image(1, 1, {255, 255, 255, 255}), Sampling{.mipmaps = false});
    return white;
}

Image Texture::ReadPixels() const {
    Image pixels = ReadStoredPixels();
    if (alpha == Alpha::Premultiplied) Unpremultiply(pixels.pixels);
    return pixels;
}

Image Texture::ReadStoredPixels() const {
    // Pixels held in memory come first, since Update may have changed them. A source is run anew
    // at each call.
    if (image) return *image;
    return source ? source() : Image(width, height);
}

void Texture::SetBlocksSource(std::function<std::optional<std::string>()> read) {
    blocksSource = std::move(read);
}

bool Texture::SendsBlocks() const {
    // Pixels in memory may differ from the file's blocks, so they rule blocks out. Blocks also
    // bring a whole chain of levels, which only a texture with mipmaps uses.
    return blocksSource && !image && sampling.mipmaps && gl_context::Has("GL_EXT_texture_compression_s3tc");
}

// Prepare runs this on other threads, so it must make no GL calls; `inBlocks` and `leftOutLevels`
// have to be settled beforehand.
Texture::Texels Texture::TexelsForGl() const {
    if (inBlocks) {
        if (std::optional<std::string> file = blocksSource()) {
            const std::optional<blocks::Chain> chain = blocks::Chain::Read(*file);
            // SendBlocks relies on this check when it indexes the levels up to the smallest one.
            if (chain && chain->width == width && chain->height == height &&
                chain->levels.size() > SMALLEST_MIPMAP_LEVEL) {
                return {.blocks = std::move(*file)};
            }
            logs::Error("The blocks of a picture of {}x{} pixels do not fit it", width, height);
        }
    }
    Image pixels = ReadStoredPixels();
    // Done before halving, so that halving works on colours already weighted by their alpha.
    if (alpha == Alpha::Straight) Premultiply(pixels.pixels);
    for (int level = 0; level < leftOutLevels; ++level) pixels.Halve();
    return {.pixels = std::move(pixels)};
}

void Texture::Update(int x, int y, const Image& patch) {
    if (x < 0 || y < 0 || x + patch.width > width || y + patch.height > height) {
        throw std::out_of_range("The patch does not fit in the texture");
    }
    if (patch.pixels.empty()) return;
    // What is drawn into goes to GL whole, as pixels.
    if (leftOutLevels > 0 || IsInBlocks()) Unload();
    // The first patch decodes the source once and then drops it. From then on the texture is kept
    // as pixels, and neither SendsBlocks nor SettleDetail picks blocks or leaves levels out for
    // it.
    if (source) image = std::exchange(source, nullptr)();
    const Image premultiplied = Premultiplied(patch);
    if (image) {
        // The copy in memory keeps the texture's own form of alpha, while GL gets the
        // premultiplied one.
        const Image& stored = alpha == Alpha::Premultiplied ? premultiplied : patch;
        for (int row = 0; row < patch.height; ++row)
            std::copy_n(&stored.At(0, row), patch.width, &image->At(x, y + row));
        // Nothing is in GL yet, and the first Handle will send the whole image, patch included.
        if (!handle) return;
    }
    glBindTexture(GL_TEXTURE_2D, Handle());
    SendToBoundTexture(x, y, premultiplied);
    MarkChanged();
}

void Texture::Unload() {
    LetGo();
    // The next upload of pixels fills only the finest level, so the others must be generated
    // again.
    mipmapsStale = true;
    leftOutLevels = 0;
}

unsigned Texture::Handle() const {
    if (!handle) {
        // Settled first, because both MakeRoom and TexelsForGl go by it.
        inBlocks = SendsBlocks();
        MakeRoom();
        Send(TexelsForGl());
    }
    // Pixels fill only the finest level and leave the rest to this step; SendBlocks clears the
    // flag because it brings every level itself.
    if (mipmapsStale && sampling.mipmaps) {
        glBindTexture(GL_TEXTURE_2D, handle);
        glGenerateMipmap(GL_TEXTURE_2D);
        mipmapsStale = false;
    }
    return handle;
}

// SettleDetail runs first, as it may let go of a texture that then has to be sent again. Mipmaps
// of pixels are still left to Handle.
void Texture::Prepare(std::span<const Texture* const> textures) {
    for (const Texture* texture : textures) {
        if (texture) texture->SettleDetail();
    }
    const auto isWaiting = [](const Texture* texture) { return texture && texture->IsWaiting(); };
    // Most pictures need nothing new, and then this allocates nothing.
    if (std::ranges::none_of(textures, isWaiting)) return;
    std::vector<const Texture*> waiting;
    for (const Texture* texture : textures) {
        // A texture listed twice must be taken once: a second MakeRoom would overwrite its handle
        // and lose the first.
        if (isWaiting(texture) && std::ranges::find(waiting, texture) == waiting.end()) {
            texture->inBlocks = texture->SendsBlocks();
            waiting.push_back(texture);
        }
    }
    // Reckoned at full size even for blocks or left-out levels, so it is an upper estimate. The
    // 64-bit factor comes first to keep the product from overflowing an int.
    const auto bytes = [](const Texture* texture) { return int64_t{4} * texture->width * texture->height; };
    int64_t waitingBytes = 0;
    for (const Texture* texture : waiting) waitingBytes += bytes(texture);
    // One 512x512 picture is exactly 1 MiB and goes on; anything less is left to Handle.
    if (waitingBytes < SMALL_BYTES) return;

    // Pages are decoded on threads of their own while GL makes room for them here, which takes as long: most of
    // either is the first touch of fresh memory. Only a few at a time, since a decoded page is as big as it is in GL.
    std::deque<std::future<Texels>> decoding;
    size_t launched = 0;
    int64_t decodingBytes = 0;
    for (size_t next = 0; next < waiting.size(); ++next) {
        // The next texture is always launched, however big, or the loop would have nothing to wait
        // for. Pages of 2048x2048 take 16 MiB each, so six are decoded at once; of 4096x4096
        // pages, at 64 MiB, only one.
        while (launched < waiting.size() &&
               (launched == next || decodingBytes + bytes(waiting[launched]) <= DECODING_BYTES)) {
            const Texture* texture = waiting[launched++];
            decodingBytes += bytes(texture);
            decoding.push_back(std::async(std::launch::async, [texture] { return texture->TexelsForGl(); }));
        }
        if (next == 0) {
            // Runs while the first decoders work, which is possible because MakeRoom changes
            // nothing that TexelsForGl reads.
            for (const Texture* texture : waiting) texture->MakeRoom();
        }
        // Futures are queued in the order of `waiting`, so the front one belongs to this texture
        // even if a later one is ready sooner.
        waiting[next]->Send(decoding.front().get());
        decoding.pop_front();
        decodingBytes -= bytes(waiting[next]);
    }
}

void Texture::SettleDetail() const {
    // Only a texture with a source can be read again at another level of detail.
    if (!source || !sampling.mipmaps) return;
    // GL samples the level nearest to the span of a pixel, which it may reckon up to half a level finer than
    // measured here: it surely needs no level finer than one whole level under the measure.
    const float texels = fewestTexelsAPixel;
    // A pixel that spans 8 texels gives 3 - 1 = 2 levels to leave out, so a 1024 texture goes as
    // 256. Up to 2 texels nothing is left out.
    const int needed =
        texels > 1 ? static_cast<int>(std::clamp(std::ceil(std::log2(texels)) - 1, 0.0f, float{SMALLEST_MIPMAP_LEVEL}))
                   : 0;
    // Only a need for finer levels sends a texture again; one that is finer than needed stays.
    // `leftOutLevels` describes what GL holds, so it changes only without a handle.
    if (handle && needed < leftOutLevels) {
        LetGo();
        mipmapsStale = true;
    }
    if (!handle) leftOutLevels = needed;
}

// Expects no handle yet, since it overwrites the old one.
void Texture::MakeRoom() const {
    gl_context::Ensure();
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // A single level is sampled, not a blend of two, and SpriteHull::MarginTexels counts on that.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // The coarsest level stays where it was, whatever is left out.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL,
                    sampling.mipmaps ? std::max(SMALLEST_MIPMAP_LEVEL - leftOutLevels, 0) : 0);
    Reserve();
}

void Texture::Reserve() const {
    const Vec2i texels = TexelsInGl();
    int64_t bytes = 0;
    if (inBlocks) {
        // The room comes with the blocks.
        for (int level = 0; level <= SMALLEST_MIPMAP_LEVEL - leftOutLevels; ++level) {
            bytes +=
                static_cast<int64_t>(blocks::Bytes(std::max(texels.x >> level, 1), std::max(texels.y >> level, 1)));
        }
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texels.x, texels.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // A chain of mipmaps adds a third.
        bytes = int64_t{4} * texels.x * texels.y * (sampling.mipmaps ? 4 : 3) / 3;
    }
    // Only the difference is added, so Send may reserve a second time without counting the texture
    // twice.
    residentInAll += bytes - resident;
    resident = bytes;
}

void Texture::Send(Texels texels) const {
    glBindTexture(GL_TEXTURE_2D, handle);
    if (!texels.blocks.empty()) {
        SendBlocks(texels.blocks);
        return;
    }
    if (inBlocks) {
        // The blocks could not be had: room for the pixels after all.
        inBlocks = false;
        // Reserve goes by `inBlocks`, so the flag has to be cleared before this.
        Reserve();
    }
    SendToBoundTexture(0, 0, texels.pixels);
}

void Texture::SendBlocks(const std::string& file) const {
    // TexelsForGl has already read and checked this same string, so the result is taken without a
    // test.
    const blocks::Chain chain = *blocks::Chain::Read(file);
    for (int level = 0; level <= SMALLEST_MIPMAP_LEVEL - leftOutLevels; ++level) {
        // With 2 levels left out, level 2 of the file becomes level 0 in GL.
        const int from = leftOutLevels + level;
        const std::string_view blocks = chain.levels[from];
        glCompressedTexImage2D(GL_TEXTURE_2D, level, BLOCKS_FORMAT, chain.LevelWidth(from), chain.LevelHeight(from), 0,
                               static_cast<GLsizei>(blocks.size()), blocks.data());
    }
    // Every level came from the file, and GLES cannot generate mipmaps for a compressed texture,
    // so Handle must not try.
    mipmapsStale = false;
}

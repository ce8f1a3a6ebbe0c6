#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/image.h"
#include "engine/core/math.h"

/// How a texture is read between and beyond its texels.
struct Sampling {
    /// Keeps a picture smooth when it is drawn at less than half its size.
    bool mipmaps = true;
    /// Repeats beyond the edges, in place of smearing the edge texels.
    bool repeat = false;
};

/// What the pixels that a texture is made from hold. GL always has them premultiplied.
enum class Alpha { Straight, Premultiplied };

/// Pixels that can be drawn. A texture is decoded and sent to the graphics driver when it is first drawn, so making or
/// loading one needs no GL. Texture coordinates run from (0, 0) at the bottom-left to (1, 1) at the top-right.
class Texture : public Asset {
public:
    // As an asset, a texture is a picture of content/art, cut out of its atlas.
    static constexpr const char* KIND = "picture";
    /// The last mipmap level that GL samples: smaller ones would blur neighbours in an atlas into each other.
    static constexpr int SMALLEST_MIPMAP_LEVEL = 3;
    static std::string FileName(std::string_view name);
    static std::shared_ptr<Texture> Decode(const AssetEntry& entry);

    explicit Texture(Image pixels, Sampling sampling = {});
    /// `source` is asked for the pixels whenever they are needed, so that none are kept in memory. It may be asked on
    /// any thread, and touches no GL.
    Texture(Vec2i texels, std::function<Image()> source, Sampling sampling = {}, Alpha alpha = Alpha::Straight);
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// From the bytes of a PNG or JPEG; none, with a logged error, when their header is damaged. Damage further in
    /// shows when the pixels are needed: that is logged too, and the texture is then transparent.
    static std::shared_ptr<Texture> FromFile(std::string bytes, Sampling sampling = {}, Alpha alpha = Alpha::Straight);
    /// The same, but the file is read again through `read` whenever its pixels are needed, so that not even its bytes
    /// stay in memory. `read` may be called on any thread, and throws when the file is gone.
    static std::shared_ptr<Texture> FromFileReadAgain(std::string_view bytes, std::function<std::string()> read,
                                                      Sampling sampling = {}, Alpha alpha = Alpha::Straight);
    static const std::shared_ptr<Texture>& White();

    /// In texels.
    int Width() const { return width; }
    int Height() const { return height; }
    /// In picture pixels, 100 to the world unit. It differs from the texel count only for a picture of content/art.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 picturePixels) { size = picturePixels; }

    /// A copy of the pixels, with straight alpha.
    virtual Image ReadPixels() const;
    /// A copy of the pixels as the texture keeps them, which is quicker for a premultiplied one.
    Image ReadStoredPixels() const;
    Alpha StoredAlpha() const { return alpha; }
    /// Overwrites the texels from (x, y) rightwards and upwards. Throws when the patch does not fit.
    void Update(int x, int y, const Image& patch);

    /// Frees the driver's copy of the pixels, which is made again when the texture is next drawn.
    void Unload();
    /// What the textures sent to GL take there, mipmaps included: the bulk of a game's memory.
    static int64_t ResidentBytes() { return residentInAll; }

    /// The GL name of the texture, up to date and with premultiplied alpha.
    unsigned Handle() const;
    /// Sends to GL those of these that are not there yet, decoding their pixels side by side: the first picture of a
    /// scene needs several pages at once. One that is drawn finer than GL has it is sent again, whole.
    static void Prepare(std::span<const Texture* const> textures);

    // A texture decoded from a file and drawn only small goes to GL without the mipmap levels that GL would not
    // sample: a page of pictures that a scene shows only as thumbnails takes a sixteenth of its memory. How small it
    // is drawn is measured before each picture: `StartMeasuring`, then `DrawnAt` for each triangle if it `IsMeasured`.

    /// Whether how fine it is drawn can change what goes to GL.
    bool IsMeasured() const { return source && sampling.mipmaps && (!handle || leftOutLevels > 0); }
    void StartMeasuring() const { fewestTexelsAPixel = INFINITY; }
    /// The texels that one pixel of a triangle spans, along the screen axis that spans the more.
    void DrawnAt(float texelsAPixel) const { fewestTexelsAPixel = std::min(fewestTexelsAPixel, texelsAPixel); }
    /// The finest levels left out of GL.
    int LeftOutLevels() const { return leftOutLevels; }
    /// The same pixels, premultiplied, as a `blocks::Chain` file with a level for each that GL samples: GL keeps it
    /// as it is, in a quarter of the memory, and nothing is decoded. `read` is asked for it whenever GL is to have the
    /// pixels, on any thread; none from it, or a file that does not fit, leaves the pixels to be decoded.
    void SetBlocksSource(std::function<std::optional<std::string>()> read);
    /// Whether GL has the pixels from their blocks.
    bool IsInBlocks() const { return handle && inBlocks; }

protected:
    /// Tells the texture that GL has drawn into it.
    void MarkChanged() const { mipmapsStale = true; }

private:
    bool IsWaiting() const { return !handle && source; }
    /// Leaves out of GL what the last measure did not need, or sends again what it did.
    void SettleDetail() const;
    Vec2i TexelsInGl() const { return {std::max(width >> leftOutLevels, 1), std::max(height >> leftOutLevels, 1)}; }
    /// What goes to GL: the blocks of the levels that it is to have, or else the pixels premultiplied.
    struct Texels {
        std::string blocks;
        Image pixels;
    };
    /// As thread-safe as `source`.
    Texels TexelsForGl() const;
    bool SendsBlocks() const;
    /// Makes the texture in GL, with room for the pixels but none yet.
    void MakeRoom() const;
    /// Room for the pixels in the bound texture, or for the blocks, counted in `resident`.
    void Reserve() const;
    void Send(Texels texels) const;
    void SendBlocks(const std::string& file) const;
    void LetGo() const;

    int width;
    int height;
    Vec2 size;
    Sampling sampling;
    Alpha alpha = Alpha::Straight;
    /// The pixels are in one of these two, or for a `RenderTexture` in neither.
    std::function<Image()> source;
    std::optional<Image> image;
    std::function<std::optional<std::string>()> blocksSource;
    mutable unsigned handle = 0;
    mutable bool mipmapsStale = true;
    mutable bool inBlocks = false;
    mutable int64_t resident = 0;
    mutable int leftOutLevels = 0;
    /// Until measured, the texture is taken to be drawn at full size.
    mutable float fewestTexelsAPixel = 0;
    static inline int64_t residentInAll = 0;
};

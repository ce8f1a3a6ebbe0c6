/*
 * Loads sprites, each a region of an atlas page with its size, pivot, border and outlines, and
 * cuts them out into textures of their own. `Sprite::Decode` loads the page through the bundle,
 * starts from a sprite of the whole texture and then replaces what the entry gives. `CutOut` goes
 * the other way: it turns the uv back into texels and leaves the copying to a function that the
 * new texture holds.
 */
#include "engine/render/sprite.h"

#include <mutex>

#include "engine/core/logs.h"
#include "engine/render/texture.h"
#include "engine/scene/codec.h"

namespace {

/// One PNG of an atlas, shared by all the sprites on it.
struct AtlasPage : Asset {
    static constexpr const char* KIND = "atlas";
    static std::string FileName(std::string_view name) { return std::string(name) + ".png"; }
    static std::shared_ptr<AtlasPage> Decode(const AssetEntry& entry) {
        auto page = std::make_shared<AtlasPage>();
        // The packer keeps the pictures' colours premultiplied, as GL wants them. Pages are the bulk of a game's
        // files, and are decoded seldom: they stay in their bundle until then.
        page->texture = Texture::FromFileReadAgain(
            entry.Read(), [entry] { return entry.Read(); }, {}, Alpha::Premultiplied);
        if (!page->texture) throw DataError("it is no PNG");
        const AssetEntry blocks{entry.bundle, Sprite::BlocksFileName(entry.fileName)};
        if (entry.bundle->Files().Has(blocks.fileName)) {
            // The source captures its own copy of the entry, since it may be called after `Decode`
            // has returned. A failed read is logged and gives nothing instead of throwing into
            // whoever asks for the blocks.
            page->texture->SetBlocksSource([blocks]() -> std::optional<std::string> {
                try {
                    return blocks.Read();
                } catch (const std::exception& error) {
                    logs::Error("{}", error.what());
                    return std::nullopt;
                }
            });
        }
        return page;
    }

    std::shared_ptr<Texture> texture;
};

}  // namespace

// "ui.png" becomes "ui.blocks". A name without ".png" is kept whole, as `substr` then runs to its
// end.
std::string Sprite::BlocksFileName(std::string_view pageFileName) {
    const std::string_view stem = pageFileName.substr(0, pageFileName.rfind(".png"));
    return std::string(stem) + ".blocks";
}

namespace {

template <class T>
T ReadOr(const Value& value, T fallback) {
    if (!value.IsNull()) codec::Read(value, fallback);
    return fallback;
}

/// The entry counts texels from the page's top-left.
Rect ReadRegion(const Value& value, const Texture& page) {
    // Turns the region upside down, since uv counts from the bottom. On a page of 100 by 200, a
    // region at (10, 20) of 30 by 40 ends at y 60, so it spans (10, 140) to (40, 180), which is uv
    // (0.1, 0.7) to (0.4, 0.9).
    const Rect region = ReadOr(value, Rect{});
    const Vec2 texels(page.Width(), page.Height());
    const Vec2 min(region.x, texels.y - region.Max().y);
    const Vec2 max = min + region.Size();
    const bool fits = min.x >= 0 && min.y >= 0 && max.x <= texels.x && max.y <= texels.y;
    if (!fits || region.width <= 0 || region.height <= 0) value.Fail("its region is not in its atlas");
    return Rect::FromCorners(min / texels, max / texels);
}

std::vector<Vec2> ReadLoop(const Value& value) {
    const Value::List& numbers = value.AsList();
    std::vector<Vec2> loop;
    // The numbers are x and y in turn: 0, 0, 4, 0, 4, 3 gives three points. Testing `index + 1`
    // keeps the read of y inside the list.
    for (size_t index = 0; index + 1 < numbers.size(); index += 2) {
        loop.emplace_back(numbers[index].AsFloat(), numbers[index + 1].AsFloat());
    }
    return loop;
}

SpriteHull ReadHull(const Value& value) {
    const Value::List& sides = value.AsList();
    if (sides.size() != 8) value.Fail("a hull has eight sides");
    const auto side = [&](size_t index) { return sides[index].AsFloat(); };
    return {.left = side(0),
            .bottom = side(1),
            .right = side(2),
            .top = side(3),
            .lowSum = side(4),
            .highSum = side(5),
            .lowDifference = side(6),
            .highDifference = side(7)};
}

/// Pictures that are cut out together share a page as a rule, and decoding one is slow. Cut-outs may be decoded on
/// several threads at once.
void CropFromPage(const std::shared_ptr<Texture>& page, Vec2i corner, Image& part) {
    static std::mutex mutex;
    static std::weak_ptr<Texture> lastPage;
    static Image lastPixels;
    const std::lock_guard lock(mutex);
    // Holds the pixels of the last page only. The weak pointer does not keep that page alive, and
    // once it is gone it compares as null, so the pixels are read again. A page without a name is
    // read every time. `lastPage` is set after the read, so a read that throws leaves the old pair
    // matching.
    if (lastPage.lock() != page || page->Name().empty()) lastPixels = page->ReadStoredPixels();
    lastPage = page;
    for (int row = 0; row < part.height; ++row) {
        std::copy_n(&lastPixels.At(corner.x, corner.y + row), part.width, &part.At(0, row));
    }
}

}  // namespace

std::string Sprite::FileName(std::string_view name) {
    return std::string(name) + ".sprite";
}

std::shared_ptr<Sprite> Sprite::Decode(const AssetEntry& entry) {
    const Value data = entry.ReadJson();
    const auto page = entry.bundle->Load<AtlasPage>(data["texture"].AsText());
    if (!page) throw DataError("its atlas cannot be loaded");
    // Has to come before `FromTexture`, which copies the texture's name, and it lets
    // `CropFromPage` keep the page's pixels, which it does for named pages only.
    page->texture->SetName(page->Name());

    auto sprite = FromTexture(page->texture);
    sprite->uv = ReadRegion(data["region"], *page->texture);
    // A missing size reads as zero and is refused below. It is given apart from the region, so a
    // sprite's size need not equal its count of texels.
    sprite->size = ReadOr(data["size"], Vec2(0));
    if (sprite->size.x <= 0 || sprite->size.y <= 0) throw DataError("it has no size");
    sprite->pivot = ReadOr(data["pivot"], sprite->pivot);
    const Vec4 border = ReadOr(data["border"], Vec4(0));
    sprite->border = {border[0], border[1], border[2], border[3]};
    for (const Value& loop : data["outline"].AsList()) sprite->outline.push_back(ReadLoop(loop));
    if (const Value& hull = data["hull"]; !hull.IsNull()) sprite->hull = ReadHull(hull);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    // Worked out in a statement of its own, because the order in which arguments are evaluated is
    // not fixed and the pointer might already be moved from.
    const Rect whole = Rect::FromCorners(Vec2(0), texture->Size());
    return FromTexture(std::move(texture), whole, Vec2(0.5f));
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, const Rect& region, Vec2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->SetName(texture->Name());
    // The region is in the units of the texture's `Size()`, which may differ from its texels.
    sprite->uv = Rect::FromCorners(region.Min() / texture->Size(), region.Max() / texture->Size());
    sprite->size = region.Size();
    sprite->pivot = pivot;
    sprite->texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Texture> Sprite::CutOut() const {
    const Vec2 pageSize(texture->Width(), texture->Height());
    // Rounding takes back the small errors of the division that made the uv. The clamps keep the
    // cut inside the page and at least one texel wide and high, even for an empty uv.
    const Vec2i corner = glm::round(glm::clamp(uv.Min() * pageSize, Vec2(0), pageSize - 1.0f));
    const Vec2i end = glm::round(glm::clamp(uv.Max() * pageSize, Vec2(corner + 1), pageSize));
    // Holding the shared pointer keeps the page alive for as long as the cut-out may need to read
    // it.
    const auto crop = [page = texture, corner, texels = end - corner] {
        Image part(texels.x, texels.y);
        CropFromPage(page, corner, part);
        return part;
    };
    // The rows are copied as the page stores them, so the cut-out must declare the same alpha.
    // `SetSize` then gives it the sprite's size in place of the texel count.
    auto cutOut = std::make_shared<Texture>(end - corner, crop, Sampling{}, texture->StoredAlpha());
    cutOut->SetSize(size);
    cutOut->SetName(Name());
    return cutOut;
}

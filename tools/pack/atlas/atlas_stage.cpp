/*
 * Packs the pictures of the packer into texture pages and writes a sprite file for each picture.
 * SortIntoAtlases splits them by bundle or group and merges pictures with the same texels into one
 * region, LayOutPages places the regions, and AddPage writes the sprites, the PNG and, unless the
 * atlas stays whole, its compressed blocks. Atlases and their pages are handled in parallel, so
 * the shared packer is called from several threads at once. Hulls, pages and blocks go through its
 * cache, whose keys have to cover whatever the result depends on.
 */
#include <fmt/core.h>

#include <glm/glm.hpp>

#include "engine/core/blocks.h"
#include "engine/core/plain_png.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_hull.h"
#include "engine/render/texture.h"
#include "pack/atlas/layout.h"
#include "pack/atlas/outline.h"
#include "pack/atlas/page.h"
#include "pack/bundles/bundle_plan.h"
#include "pack/packer.h"
#include "pack/stages.h"
#include "pack/yaml.h"

namespace {

/// The names of the pictures that have the same texels, and so share a region.
using Twins = std::vector<std::string>;

// One set of pages in the making. Each entry of regions is placed once, however many names share
// it.
struct Atlas {
    std::string name;
    /// GL keeps its pages as pixels, not blocks.
    bool whole = false;
    std::vector<Twins> regions;
    // Maps a picture's identity to its index in regions; indices stay valid because regions are
    // only ever appended.
    std::map<std::string, size_t> regionOfIdentity;
};

/// A group is a list of folders, or a map of them and whether its pages stay whole.
const Value& FoldersOf(const Value& group) {
    return group.IsList() ? group : group["folders"];
}

// Takes the first folder as the group, or the second below "rigs", unless the settings list a
// folder that holds the picture; then the longest such folder decides. "rigs/hare/arm" falls into
// "hare", but into "forest" if that group lists "rigs/hare".
std::string GroupOf(std::string_view picture, const Value& groups) {
    const std::vector<std::string> steps = text::Split(picture, "/");
    std::string group = steps.size() > 1 && steps[0] == "rigs" ? steps[1] : steps[0];
    size_t longest = 0;
    for (const auto& [name, settings] : groups.AsMap()) {
        for (const Value& folder : FoldersOf(settings).AsList()) {
            // Only a strictly longer folder replaces the match so far, so of two groups that list
            // the same folder the first in map order keeps it.
            if (folder.AsText().size() <= longest || !IsAtOrBelow(picture, folder.AsText())) continue;
            longest = folder.AsText().size();
            group = name;
        }
    }
    return group;
}

// Runs before the layout, because there the picture's name is no longer known and the error could
// not say which file to change.
void CheckSize(const StoredPicture& picture) {
    const glm::ivec2 size = picture.Size();
    if (std::max(size.x, size.y) <= LONGEST_PICTURE_SIDE) return;
    throw DataError(fmt::format("{}: {}x{} texels do not fit a page ({} a side): split it or lower its data-density",
                                picture.Settings().where, size.x, size.y, LONGEST_PICTURE_SIDE));
}

std::vector<Atlas> SortIntoAtlases(const Packer& packer) {
    const Value groups = LoadYamlIfPresent(packer.Content() / "art/atlases.yaml");
    const BundlePlan plan(packer.Content());
    std::map<std::string, Atlas> byName;
    for (const auto& [name, picture] : packer.pictures) {
        CheckSize(picture);
        // A page is named below the folder that a bundle claims, so that it travels with its sprites.
        const auto claimed = plan.ClaimedFolderOf(name);
        // A folder claimed by a bundle comes before the groups, which are not asked for such a
        // picture.
        const std::string group = claimed ? "" : GroupOf(name, groups);
        Atlas& atlas = byName[claimed ? *claimed + "/atlas" : "atlas/" + group];
        // A group that does not set this leaves the atlas as it is, so pages are turned into
        // blocks by default.
        if (const Value& whole = groups[group]["whole"]; !whole.IsNull()) atlas.whole = whole.AsBool();
        // emplace inserts only an unknown identity, with the present count as its index. The third
        // distinct picture gets 2, while a twin of the first finds 0 and just adds its name there.
        const auto [region, isNew] = atlas.regionOfIdentity.emplace(picture.Identity(), atlas.regions.size());
        if (isNew) atlas.regions.emplace_back();
        atlas.regions[region->second].push_back(name);
    }
    std::vector<Atlas> atlases;
    for (auto& [name, atlas] : byName) atlases.emplace_back(std::move(atlas)).name = name;
    return atlases;
}

// Each loop becomes one flat list, x and y in turn. A picture marked solid without any solid part
// is an error, not an empty outline.
Value Outline(const StoredPicture& picture) {
    Value::List loops;
    for (const Loop& loop : TraceOutline(picture.Unpack())) {
        Value::List numbers;
        for (const glm::vec2& point : loop) numbers.insert(numbers.end(), {point.x, point.y});
        loops.emplace_back(std::move(numbers));
    }
    if (loops.empty()) throw DataError(picture.Settings().where + ": data-solid, but nothing in it is solid");
    return loops;
}

/// The sides of the octagon round what the picture draws, or null when its quad is best left whole. Most runs see
/// no picture change, so the answer is kept.
Value Hull(Packer& packer, const StoredPicture& picture) {
    // The answer is cached as JSON text, so that "no hull" can be remembered too, as "null". The
    // identity is enough of a key because the hull depends on the texels alone.
    const std::string sides = packer.Cached("atlas", "hull " + picture.Identity(), [&] {
        const svg::Picture texels = picture.Unpack();
        const auto cover = [&](int x, int y) {
            // Reads the alpha, the last of four bytes. The hull counts rows from the bottom and
            // the texels are stored from the top, so the row is turned round: in a picture of 8 by
            // 4, (0, 0) is texel 3 * 8 = 24 and byte 99.
            return texels.texels[(size_t{4} * ((texels.height - 1 - y) * texels.width + x)) + 3];
        };
        const std::optional<SpriteHull> hull = SpriteHull::Of({texels.width, texels.height}, cover);
        if (!hull) return std::string("null");
        return Value(Value::List{hull->left, hull->bottom, hull->right, hull->top, hull->lowSum, hull->highSum,
                                 hull->lowDifference, hull->highDifference})
            .ToJson();
    });
    return Value::FromJson(sides);
}

Value Sprite(Packer& packer, const StoredPicture& picture, const std::string& texture, glm::ivec2 corner) {
    const svg::Drawing& settings = picture.Settings();
    const svg::Box& box = picture.Box();
    // The pivot becomes a share of the box: with a corner at (10, 20) and a size of (40, 80), the
    // point (20, 40) gives (0.25, 0.25). Without one the middle is used.
    const glm::vec2 pivot = settings.pivot ? (*settings.pivot - box.corner) / box.size : glm::vec2(0.5f);
    Value sprite;
    sprite.Set("texture", texture);
    sprite.Set("region", Value::List{corner.x, corner.y, picture.Size().x, picture.Size().y});
    sprite.Set("size", Value::List{box.size.x, box.size.y});
    // The drawing's y runs down and the sprite's runs up, so 0.25 from the top is written as 0.75.
    sprite.Set("pivot", Value::List{pivot.x, 1 - pivot.y});
    if (const glm::vec4 border = settings.border; border != glm::vec4(0)) {
        sprite.Set("border", Value::List{border[0], border[1], border[2], border[3]});
    }
    if (settings.solid) sprite.Set("outline", Outline(picture));
    if (Value hull = Hull(packer, picture); !hull.IsNull()) sprite.Set("hull", std::move(hull));
    return sprite;
}

void AddPage(Packer& packer, const Atlas& atlas, const PageLayout& layout, const std::string& texture) {
    const auto pictureAt = [&](const Placement& placement) -> const StoredPicture& {
        // The twins of a region have the same texels, so the first stands for them all when
        // painting.
        return packer.pictures.at(atlas.regions[placement.picture].front());
    };
    // The key holds the page size and every corner and identity, which is all that paint uses. A
    // part left out here would let an old page be taken for a new one.
    std::string key = fmt::format("page {} {}", layout.size.x, layout.size.y);
    for (const Placement& placement : layout.placements) {
        key += fmt::format(" {} {} {}", placement.corner.x, placement.corner.y, pictureAt(placement).Identity());
        for (const std::string& name : atlas.regions[placement.picture]) {
            // Twins share the texture and corner, but each gets its own file, since pivot, border
            // and outline are read from its own settings.
            packer.Add(name + ".sprite", Sprite(packer, packer.pictures.at(name), texture, placement.corner).ToJson());
        }
    }
    const auto paint = [&] {
        Page page(layout.size);
        // Putting pictures in parallel relies on the placements of a page not overlapping.
        ForEachInParallel(layout.placements, [&](const Placement& placement) {
            page.Put(pictureAt(placement).Unpack(), placement.corner);
        });
        return page.EncodePng();
    };
    const std::string png = packer.Cached("atlas", key, paint);
    packer.Add(texture + ".png", png);
    if (atlas.whole) return;
    // The suffix keeps the blocks apart from the PNG, which is cached under the bare key in the
    // same place.
    packer.Add(Sprite::BlocksFileName(texture + ".png"), packer.Cached("atlas", key + " blocks 2", [&] {
        return blocks::Chain::Encode(*Image::Decode(png), Texture::SMALLEST_MIPMAP_LEVEL + 1);
    }));
}

}  // namespace

void PackAtlases(Packer& packer) {
    ForEachInParallel(SortIntoAtlases(packer), [&](const Atlas& atlas) {
        std::vector<glm::ivec2> sizes;
        // The sizes follow the order of regions, so the picture index in a placement is also an
        // index into atlas.regions.
        for (const Twins& twins : atlas.regions) sizes.push_back(packer.pictures.at(twins.front()).Size());
        const std::vector<PageLayout> pages = LayOutPages(sizes);
        InParallel(pages.size(),
                   [&](size_t page) { AddPage(packer, atlas, pages[page], fmt::format("{}-{}", atlas.name, page)); });
    });
}

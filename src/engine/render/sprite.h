#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/render/sprite_hull.h"

class Texture;

/// A picture: a region of a texture, usually of an atlas, with a size and a pivot.
class Sprite : public Asset {
public:
    /// The edges that slicing does not stretch, in picture pixels.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    static constexpr const char* KIND = "picture";
    static std::string FileName(std::string_view name);
    static std::shared_ptr<Sprite> Decode(const AssetEntry& entry);
    /// Beside each atlas page "atlas/room-0.png" lies "atlas/room-0.blocks", the page and each level that GL samples
    /// of it as a `blocks::Chain`, which GL takes in its place.
    static std::string BlocksFileName(std::string_view pageFileName);

    /// The whole texture, about its middle.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);
    /// A region of it, in the texture's picture pixels from the bottom-left.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, const Rect& region, Vec2 pivot);

    /// Where the picture lies about its node, in world units.
    Rect LocalRect() const {
        return Rect::FromCorners(-pivot * size / PIXELS_PER_UNIT, (1.0f - pivot) * size / PIXELS_PER_UNIT);
    }
    /// A new texture that holds this picture alone, as a material or a mesh needs it.
    std::shared_ptr<Texture> CutOut() const;

    std::shared_ptr<Texture> texture;
    /// The region, in texture coordinates.
    Rect uv{0, 0, 1, 1};
    /// In picture pixels: 100 to the world unit, one to the canvas unit.
    Vec2 size{1};
    /// The point that sits on the node, in fractions of the size from the bottom-left.
    Vec2 pivot{0.5f};
    Border border;
    /// Closed loops round what is solid, in picture pixels from the bottom-left. Empty unless the picture is traced.
    std::vector<std::vector<Vec2>> outline;
    /// What a simple quad of it can be cut to; none for a picture that fills its rectangle.
    std::optional<SpriteHull> hull;
};

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/scene/type.h"

class Sprite;
class Texture;

/// How much transparent border was cut off an image: its size before, and the rectangle that was kept.
struct TrimInfo {
    static void Describe(Type<TrimInfo>& type);

    /// How far the kept rectangle's centre lies from the untrimmed image's centre, in pixels.
    Vec2 GetCenterOffset() const;

    int originWidth = 0;
    int originHeight = 0;
    /// In pixels of the untrimmed image.
    Rect trimRect;
};

/// A named rectangle of an image, from which a sprite is cut when it is first asked for.
struct SpriteInfo {
    static void Describe(Type<SpriteInfo>& type);

    /// None for a dead texture. The last sprite is kept until the texture changes, the record is dirty or
    /// `forceReload` is set.
    std::shared_ptr<Sprite> CreateSprite(const std::shared_ptr<Texture>& texture, bool forceReload);

    /// May be empty: such a record stands for the whole image or the default sprite.
    std::string name;
    /// In pixels from the bottom-left; a zero width or height means the whole texture.
    Rect rect;
    /// Nine-slice borders in pixels: left, bottom, right, top.
    Vec4 border{0};
    Vec2 pivot{0.5f};
    // Kept for the tools that make records; nothing reads them while the game runs.
    std::string textureGUID;
    std::string originalName;
    int alignment = 0;

    /// The last one made. Records keep no picture in memory: the sweep frees a texture that only they know.
    std::weak_ptr<Sprite> sprite;
    std::shared_ptr<Texture> texture;
    /// The next request makes a new sprite.
    bool isDirty = false;
};

/// An image that is loaded while the game runs: where to find it, how it was trimmed, and the sprites cut from it.
/// Records are tables, content/tables/.../name.yaml, loaded as "tables/.../name".
struct DynamicAssetData : Asset {
    static constexpr const char* KIND = "image record";
    static std::string FileName(std::string_view name) { return std::string(name) + ".json"; }
    static std::shared_ptr<DynamicAssetData> Decode(const AssetEntry& entry);
    static void Describe(Type<DynamicAssetData>& type);

    int Count() const { return static_cast<int>(sprites.size()); }
    bool IsTrimValid() const { return trimInfo && trimInfo->originWidth != 0 && trimInfo->originHeight != 0; }
    bool Contains(std::string_view spriteName) const;
    /// The record of that name, else the first unnamed one, else none.
    SpriteInfo* GetSpriteInfo(std::string_view spriteName);
    /// The records whose names hold every word of `match`, whatever the case; all of them for an empty match.
    std::vector<SpriteInfo*> GetListOfSprites(std::string_view match);
    /// The sprite of the record of exactly that name, cut from `texture`; none when there is no such record.
    std::shared_ptr<Sprite> GetSprite(std::string_view spriteName, const std::shared_ptr<Texture>& texture);
    std::shared_ptr<Sprite> GetSprite(SpriteInfo& spriteInfo, const std::shared_ptr<Texture>& texture);
    /// None outside the list.
    SpriteInfo* RectAt(int index);
    void Remove(const SpriteInfo* selected);
    void Remove(const std::vector<SpriteInfo*>& selected);
    /// Moves the record of that name, or adds one.
    void Add(std::string_view spriteName, const Rect& spriteRect, std::string_view guid);

    /// Given to the loader.
    std::string path;
    std::optional<TrimInfo> trimInfo;
    std::vector<SpriteInfo> sprites;

private:
    /// Sprites made so far, by name. One made from a texture that has since been swept is made again.
    std::map<std::string, std::weak_ptr<Sprite>, std::less<>> mSpriteDict;
};

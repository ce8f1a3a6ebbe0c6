#pragma once

#include <map>

#include "engine/render/material.h"
#include "engine/rig/rig_attachment.h"
#include "engine/scene/component.h"

struct DynamicAssetData;
class Rig;
class Sprite;
class Texture;

/// Dresses a figure in a skin copy of its own: a swap clones what one of a slot's skin entries shows, with a picture
/// given at run time as its region. The swaps can be masked by a stencil, and can be kept through a change of skin.
class RigAttachmentChange2 : public Component {
public:
    /// A picture as an attachment's region, with where it lay in its image before the transparent border was cut off.
    struct AtlasRegion {
        std::shared_ptr<Sprite> sprite;
        /// The kept rectangle's lower-left corner, in pixels of the whole image.
        Vec2 offset{0};
        /// The whole image's size in pixels.
        Vec2 originalSize{0};
    };

    static void Describe(Type<RigAttachmentChange2>& type);

    /// Swaps the `SlotIndex`-th of the slot's skin entries; no texture undoes the slot's swaps. A slot that the rig
    /// lacks is left alone. `isUsePMA` says that the picture's file holds colours already multiplied by alpha.
    void ChangeTexture(Rig* sk, std::string_view slotName, std::shared_ptr<Texture> texture,
                       StencilCompare maskFunction, int SlotIndex, bool isUsePMA);
    /// Each slot's first entry takes the sprite at the same place in the list, which must be as long; unmasked.
    void ChangeTexture(Rig* sk, const std::vector<std::string>& slotNames,
                       const std::vector<std::shared_ptr<Sprite>>& sprites);
    /// The same swap with a picture of the run-time texture cache, placed as it lay before it was trimmed.
    void ChangeTexture2(Rig* sk, std::string_view slotName, const DynamicAssetData& data, StencilCompare maskFunction,
                        int SlotIndex);
    /// Puts on another of the rig's skins, into which `keepChanged` carries the swaps, as linked copies when
    /// `cloneMeshesAsLinked`.
    void ChangeSkin(Rig* sk, std::string_view skinName, bool keepChanged, bool cloneMeshesAsLinked);

    /// A copy of an attachment that shows the region. A region attachment keeps its middle, and takes the region's
    /// size times `scale` (world units to a pixel) unless it keeps its own; a mesh keeps its shape.
    static RigAttachment GetRemappedClone(const RigAttachment& o, const AtlasRegion& region, bool cloneMeshAsLinked,
                                          bool useOriginalRegionSize, float scale, bool useTrimedTextureOriginalSize);
    static float InverseLerp(float a, float b, float value) { return (value - a) / (b - a); }

    Ref<Rig> skeleton;
    /// The number of the figure's skin copy that holds the swaps.
    int customSkin = 0;
    std::shared_ptr<Material> sourceMaterial;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> m_slotDict;
    std::shared_ptr<Texture> TextureNone;

private:
    /// A replaced skin entry: which slot, and what it shows now.
    struct Swap {
        std::string slot;
        RigAttachment replacement;
    };
    /// By slot index and attachment name.
    using SkinEntry = std::pair<int, std::string>;

    void OnCreate() override;
    void OnDestroy() override;
    std::vector<std::string> Dressed() const;

    /// The figure, with its source material and skin copy; null when it has no such slot.
    Rig* Reach(Rig* sk, std::string_view slotName);
    void Undress(Rig& figure, std::string_view slotName);
    std::shared_ptr<Material> MakeMaterial(const std::shared_ptr<Texture>& texture, StencilCompare maskFunction,
                                           bool usePMA) const;
    void Dress(Rig& figure, std::string_view slotName, int SlotIndex, const AtlasRegion& region,
               const std::shared_ptr<Material>& material, StencilCompare maskFunction, bool useTrimmedSize);
    void ReleaseCached(std::string_view slotName);

    std::map<SkinEntry, Swap> m_AttachmentDict;
    /// The path of the cached texture that each slot holds.
    std::map<std::string, std::string, std::less<>> cachedPaths;
};

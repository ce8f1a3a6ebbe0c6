#pragma once

#include "engine/render/material.h"
#include "engine/rig/rig_attachment.h"
#include "engine/scene/component.h"

class RenderTexture;
class Rig;
class RigRenderer;
class Sprite;
class Texture;

/// Lets a figure wear pictures painted over the regions of its atlas pages, without changing its rig: once created it
/// draws with private copies of its pages, and covering a region paints a picture into that region of the copy.
class RigClothRender : public Component {
public:
    static void Describe(Type<RigClothRender>& type);

    /// The pages have been copied.
    bool IsAwake() const { return isAwake; }
    /// Finds the rig and its renderer on this node, unless the rig is set.
    void Prepare();
    /// Covers the region of the attachment that the slot shows now, once the pages are copied. The rig and renderer
    /// given are not used. Nothing happens without such a slot.
    void ChangeTexture(Rig* sk, RigRenderer* rd, std::string_view slotName, std::shared_ptr<Texture> texture);
    /// The same at once, before the pages are copied too: then it paints nothing.
    void ChangeTexture(std::string_view slotName, const std::shared_ptr<Texture>& texture);
    /// Stretches the whole picture over the region; the rest of the page stays as it is.
    void Cover(std::string_view regionName, const std::shared_ptr<Texture>& newTexture);
    /// Lets the driver free the original pages, which the copies have replaced.
    void UnloadAssetWithCloth();

    /// What the figure's worn skin shows for the first attachment of that name; null when none is shown.
    std::shared_ptr<const Sprite> GetAtlasRegion(std::string_view regionName) const;
    /// The copy of the region's page; -1 when it has none.
    int GetRenderTextureIndex(std::string_view regionName) const;
    /// Draws the whole picture over a region of its page's texture, turned a quarter when the region is `rotate`d.
    /// No picture paints black.
    static void RenderToRenderTexture(RenderTexture& target, const Texture* texture, const Sprite& region,
                                      bool applyPMA);
    /// U1, V1 is the region's top-left corner and U2, V2 its bottom-right, in texture coordinates.
    static void RenderToRenderTexture(RenderTexture& target, const Texture* texture, float u1, float v1, float u2,
                                      float v2, bool rotate, bool applyPMA);

    Ref<Rig> skeleton;
    Ref<RigRenderer> skeletonRender;

private:
    void OnCreate() override;
    Routine Preparation();
    Routine CoverWhenAwake(std::string slotName, std::shared_ptr<Texture> texture);
    std::optional<RigAttachment> FindAttachment(std::string_view regionName) const;

    /// The rig's page materials, and the private copy of each, in atlas order.
    std::vector<std::shared_ptr<Material>> m_Sources;
    std::vector<std::shared_ptr<Material>> m_Materials;
    /// By material: a copy without a page texture has none, and the others keep their place.
    std::vector<std::shared_ptr<RenderTexture>> m_RenderTextures;
    std::vector<std::shared_ptr<Texture>> m_Textures;
    bool isAwake = false;
};

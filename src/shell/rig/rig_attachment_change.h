#pragma once

#include <map>

#include "engine/scene/component.h"

class Material;
class Rig;
class RigRenderer;
class Sprite;
class Texture;

/// Dresses a figure by showing a picture given at run time in a slot's place (a hat, a sticker), and undoes it. The
/// picture takes the place and shape of what the slot shows, in this figure alone.
class RigAttachmentChange : public Component {
public:
    /// The built-in picture that a slot shows when it is undressed without having been dressed.
    static constexpr const char* TEXTURE_NONE = "UI/Cloth/none";

    static void Describe(Type<RigAttachmentChange>& type);

    /// No texture undoes the slot's swap. The rig and renderer are taken from the first call that gives them; a slot
    /// that the rig lacks is left alone.
    void ChangeTexture(Rig* sk, RigRenderer* rd, std::string_view slotName, std::shared_ptr<Texture> texture);
    /// Each slot takes the sprite at the same place in the list, which must be as long.
    void ChangeTexture(Rig* sk, RigRenderer* rd, const std::vector<std::string>& slotNames,
                       const std::vector<std::shared_ptr<Sprite>>& sprites);
    /// Puts the figure, with its dressed slots, in that place among the renderers of its layer.
    void UpdateRenderQuene(int renderQueue);

    Ref<Rig> skeleton;
    Ref<RigRenderer> render;
    /// The material made for each dressed slot.
    std::map<std::string, std::shared_ptr<Material>, std::less<>> m_slotDict;
    std::shared_ptr<Texture> TextureNone;

private:
    void OnCreate() override;
    std::vector<std::string> Dressed() const;

    /// The attachment that each dressed slot had in its place.
    std::map<std::string, std::string, std::less<>> dressedAttachments;
};

#pragma once

#include "engine/assets/asset.h"
#include "engine/rig/rig_model.h"

class Material;
class Sprite;
class Texture;

/// A rig of content/rigs, shared by every figure that plays it.
class RigData : public Asset {
public:
    static constexpr const char* KIND = "rig";
    static std::string FileName(std::string_view name) { return std::string(name) + ".rig"; }
    static std::shared_ptr<RigData> Decode(const AssetEntry& entry);

    RigData(RigModel model, std::shared_ptr<Bundle> bundle);

    const RigModel& Model() const { return model; }
    /// One of the model's pictures, loaded when first drawn, since most skins never are. Null if it is missing.
    const std::shared_ptr<Sprite>& Picture(int index) const;
    /// The material that draws an atlas page, one for each page and shared by every figure of the rig.
    const std::shared_ptr<Material>& PageMaterial(const std::shared_ptr<Texture>& page) const;
    /// Those of all the pages that the rig's pictures lie on, in the order of the pictures. It loads every picture.
    std::vector<std::shared_ptr<Material>> AtlasMaterials() const;
    bool IsPageMaterial(const Material* material) const;

private:
    RigModel model;
    std::shared_ptr<Bundle> bundle;
    mutable std::vector<std::optional<std::shared_ptr<Sprite>>> pictures;
    /// By page, since a material's texture may be changed.
    mutable std::vector<std::pair<const Texture*, std::shared_ptr<Material>>> pageMaterials;
};

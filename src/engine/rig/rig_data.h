#pragma once

#include "engine/assets/asset.h"
#include "engine/rig/rig_model.h"

class Sprite;

/// A rig of content/rigs, shared by every figure that plays it.
class RigData : public Asset {
public:
    static constexpr const char* KIND = "rig";
    static std::string FileName(std::string_view name) { return std::string(name) + ".rig"; }
    static std::shared_ptr<RigData> Decode(const AssetEntry& entry);

    RigData(RigModel model, std::shared_ptr<Bundle> bundle);

    const RigModel& Model() const { return model; }
    /// One of the model's pictures, loaded when first drawn, since most skins never are. Null if it is missing.
    const Sprite* Picture(int index) const;

private:
    RigModel model;
    std::shared_ptr<Bundle> bundle;
    mutable std::vector<std::optional<std::shared_ptr<Sprite>>> pictures;
};

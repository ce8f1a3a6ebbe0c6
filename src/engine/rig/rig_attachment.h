#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/rig/rig_model.h"

class Material;
class Sprite;

/// What a skin shows in one attachment's place: a region of an atlas page, on the triangles of a mesh. The rig makes
/// them from its data, and code can make new ones to dress one figure (see `Rig::SetSkinAttachment`).
struct RigAttachment {
    std::string name;
    /// Its texture is the atlas page, and its size is in the figure's pixels.
    std::shared_ptr<const Sprite> region;
    std::shared_ptr<const RigMesh> mesh;
    /// The page's material, which draws the region.
    std::shared_ptr<Material> material;

    /// A stiff piece of two triangles on one bone, placed like a picture, rather than a mesh that bends.
    bool IsRegion() const;
    /// A copy with a mesh of its own. A copy made with `=` is linked: it shares this one's mesh.
    RigAttachment Copy() const;
    /// The rectangle that a region covers, in the figure's setup pixels.
    Rect Area() const;
    /// Makes a region cover `area` instead, on the same bone.
    void Reshape(const Rect& area);
};

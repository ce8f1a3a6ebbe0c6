#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Material;
class Sprite;

/// Hides what lies outside its node's rectangle, from the eye and from touches, for everything below the node.
/// Of masks inside one another all rectangles count, but only the innermost rounding or picture.
class Mask : public Component {
public:
    static void Describe(Type<Mask>& type);

    /// Rounds the corners.
    float radius = 0;
    /// Shows only what this picture covers when it is stretched over the rectangle.
    std::shared_ptr<Sprite> sprite;

    /// Whether a point of the node's space is inside the rounded rectangle.
    bool Contains(Vec2 point) const;

    /// For the canvas: whether cutting along the screen's axes is not enough for a mask drawn with this matrix.
    bool NeedsMaterial(const Mat4& localToWorld) const;
    /// For the canvas: readies the materials that draw pictures and text through this mask.
    void PlaceMaterials(const Mat4& localToWorld);
    const Material* MaterialFor(bool isText) const { return isText ? textMaterial.get() : pictureMaterial.get(); }

private:
    void OnLoaded() override;
    float FittedRadius() const;

    std::shared_ptr<Material> pictureMaterial;
    std::shared_ptr<Material> textMaterial;
};

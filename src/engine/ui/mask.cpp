/*
 * Tests points against a mask's rounded rectangle and fills the two materials that cut pictures
 * and text to it. Both materials get the same values, and touch test and drawing share
 * FittedRadius, so their corners agree. The sprite affects drawing alone: Contains ignores it.
 */
#include "engine/ui/mask.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/plane.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_shaders.h"

void Mask::Describe(Type<Mask>& type) {
    type.Field("radius", &Mask::radius).Field("sprite", &Mask::sprite);
}

bool Mask::Contains(Vec2 point) const {
    return DistanceOutside(UiRect::Of(Owner()).Area(), FittedRadius(), point) <= 0;
}

bool Mask::NeedsMaterial(const Mat4& localToWorld) const {
    // These terms are zero while the node's sides run along the axes; a slight turn makes them
    // non-zero.
    const bool turned = localToWorld[0].y != 0 || localToWorld[1].x != 0;
    return sprite || radius > 0 || turned;
}

void Mask::PlaceMaterials(const Mat4& localToWorld) {
    // Both are made together on first use, so testing one is enough; later calls just update their
    // values.
    if (!pictureMaterial) {
        pictureMaterial = std::make_shared<Material>();
        pictureMaterial->shader = ui::MaskedPictureShader();
        textMaterial = std::make_shared<Material>();
        textMaterial->shader = ui::MaskedTextShader();
    }
    const Rect& area = UiRect::Of(Owner()).Area();
    // Holds no translation; that travels separately, as the middle in _MaskBox.
    const glm::mat2 toLocal = glm::inverse(glm::mat2(localToWorld));
    const Vec2 middle(localToWorld * Vec4(area.Center(), 0, 1));
    const Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
    for (Material* material : {pictureMaterial.get(), textMaterial.get()}) {
        material->Set("_MaskAxes", Vec4(toLocal[0], toLocal[1]));
        material->Set("_MaskBox", Vec4(middle, area.Size()));
        material->Set("_MaskUv", Vec4(uv.Min(), uv.Size()));
        material->Set("_MaskRadius", FittedRadius());
        material->Set("_MaskPicture", sprite ? sprite->texture : Texture::White());
    }
}

void Mask::OnLoaded() {
    UiRect::Of(Owner());
}

float Mask::FittedRadius() const {
    const Vec2 half = UiRect::Of(Owner()).Size() / 2.0f;
    // Corners may not overlap: a 100 by 40 rectangle with radius 30 gets 20.
    return Clamp(radius, 0, std::min(half.x, half.y));
}

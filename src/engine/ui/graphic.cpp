/*
 * Keeps a graphic's triangles between calls, rebuilding them into the same mesh when NeedsBuild
 * says so, and fits its rectangle to its picture.
 */
#include "engine/ui/graphic.h"

#include "engine/render/material.h"

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("material", &Graphic::material);
}

void Graphic::SetNativeSize() {
    const std::optional<Vec2> size = NativeSize();
    if (!size) return;
    UiRect& rect = GetRect();
    // Bringing both anchors together ends the stretching before the size is set.
    rect.SetAnchors(rect.AnchorMin(), rect.AnchorMin());
    rect.SetSize(*size);
}

const UiMesh& Graphic::Triangles() {
    if (NeedsBuild()) {
        built.Clear();
        Build(built);
    }
    return built;
}

void Graphic::OnLoaded() {
    UiRect::Of(Owner());
}

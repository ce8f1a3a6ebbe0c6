#include "engine/rig/rig_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/rig/rig.h"

void RigRenderer::Describe(Type<RigRenderer>& type) {
    type.Base<Renderer>()
        .Field("rig", &RigRenderer::rig)
        .Field("from", &RigRenderer::from)
        .Field("before", &RigRenderer::before)
        .Check(&RigRenderer::CheckContent);
}

void RigRenderer::OnLoaded() {
    if (!rig) rig = Owner().GetInParents<Rig>();
}

void RigRenderer::CheckContent() const {
    if (!rig) throw DataError("this RigRenderer has no Rig to draw");
    if (const auto [first, end] = SlotRange(); first >= end) throw DataError("`from` must lie behind `before`");
}

std::pair<int, int> RigRenderer::SlotRange() const {
    const int count = static_cast<int>(rig->Model().slots.size());
    return {from.empty() ? 0 : rig->SlotIndex(from), before.empty() ? count : rig->SlotIndex(before)};
}

std::optional<Rect> RigRenderer::LocalBounds() const {
    if (!rig) return Rect();
    const Rect reach = rig->LocalReach();
    if (&rig->Owner() == &Owner()) return reach;
    const auto here = [&](float x, float y) { return Owner().ToLocal(rig->Owner().ToWorld({x, y, 0})); };
    Bounds bounds{here(reach.x, reach.y), here(reach.x, reach.y)};
    for (const Vec2& corner : {reach.Max(), Vec2(reach.x, reach.Max().y), Vec2(reach.Max().x, reach.y)}) {
        bounds.Enclose(here(corner.x, corner.y));
    }
    return Rect::FromCorners(bounds.min, bounds.max);
}

void RigRenderer::Draw(DrawList& list) {
    if (!rig || !rig->Data()) return;
    list.SetTransform(rig->Owner().WorldMatrix());
    const Material* drawing = material.get();
    for (auto [slot, end] = SlotRange(); slot < end; ++slot) {
        const RigTriangles triangles = rig->Triangles(slot);
        if (triangles.vertices.empty()) continue;
        const Material* own = MaterialFor(triangles);
        if (const Material* wanted = own ? own : material.get(); wanted != drawing) {
            drawing = wanted;
            list.SetMaterial(drawing);
        }
        const Texture* texture = own && own->texture ? own->texture.get() : triangles.texture;
        list.AddTriangles(texture, triangles.vertices, triangles.indices);
    }
}

const Material* RigRenderer::MaterialFor(const RigTriangles& triangles) const {
    if (!materialOverrides.empty()) {
        const auto found = materialOverrides.find(triangles.material);
        if (found != materialOverrides.end()) return found->second.get();
    }
    return triangles.ownMaterial ? triangles.material : nullptr;
}

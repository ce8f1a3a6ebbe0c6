/*
 * Keeps the list of all living renderers and answers what cameras ask of them. Each renderer
 * enters the list when constructed and leaves it when destroyed, and knows its own index there.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace {

// Never destroyed, since nodes may outlive the other statics.
std::vector<Renderer*>& Everyone() {
    static auto& renderers = *new std::vector<Renderer*>;
    return renderers;
}

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
    type.Base<Sortable>().Field("material", &Renderer::material);
}

Renderer::Renderer() : slot(Everyone().size()) {
    Everyone().push_back(this);
}

Renderer::~Renderer() {
    // Fills the gap with the last renderer, so removal takes constant time but changes the order.
    // With four renderers, removing slot 1 moves the one in slot 3 to slot 1. The last one simply
    // replaces itself before the pop.
    Everyone().back()->slot = slot;
    Everyone()[slot] = Everyone().back();
    Everyone().pop_back();
}

std::span<Renderer* const> Renderer::All() {
    return Everyone();
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    return camera.layerMask.Has(Owner().layer);
}

Bounds Renderer::WorldBounds() const {
    const Rect local = LocalBounds().value_or(Rect{});
    return Bounds{Vec3(local.Min(), 0), Vec3(local.Max(), 0)}.Transformed(Owner().WorldMatrix());
}

bool Renderer::IsVisible() const {
    return std::ranges::any_of(Camera::All(), [&](const Camera* camera) { return camera->View().Shows(*this); });
}

Material& Renderer::OwnMaterial() {
    // The count is 0 without a material, which makes a default one, and above 1 when it is shared,
    // which makes a copy.
    if (material.use_count() != 1) material = std::make_shared<Material>(material ? *material : Material());
    return *material;
}

#pragma once

#include <map>

#include "engine/render/renderer.h"

class Rig;
struct RigTriangles;

/// Draws a rig in the world. Several may each draw a range of one rig's slots: all put them where the rig's node is,
/// but each sorts by its own node and order, so that something can sit between them.
class RigRenderer : public Renderer {
public:
    static void Describe(Type<RigRenderer>& type);

    void Draw(DrawList& list) override;
    /// Holds every pose; `Rig::LocalBounds` has the present one.
    std::optional<Rect> LocalBounds() const override;

    /// None: the one on this node or the nearest above it.
    Ref<Rig> rig;
    /// The first slot to draw, and the first not to. Empty for the rig's back and front.
    std::string from;
    std::string before;
    /// For this renderer alone, a material to draw with in place of one of the rig's page materials, whose texture
    /// is then drawn instead of the page.
    std::map<const Material*, std::shared_ptr<Material>> materialOverrides;

private:
    void OnLoaded() override;
    void CheckContent() const;
    /// The first slot and the one past the last.
    std::pair<int, int> SlotRange() const;
    /// Null for the renderer's own.
    const Material* MaterialFor(const RigTriangles& triangles) const;
};

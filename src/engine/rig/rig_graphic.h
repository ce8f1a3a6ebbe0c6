#pragma once

#include "engine/rig/rig.h"
#include "engine/ui/graphic.h"

/// Draws the `Rig` of its node on a canvas. The figure's origin stands on the node, and it may reach beyond the
/// rectangle, which only says where it can be touched.
class RigGraphic : public Graphic {
public:
    static void Describe(Type<RigGraphic>& type);

    Rig& GetRig() const { return Owner().GetOrAdd<Rig>(); }

    /// For this graphic alone, a picture to draw in place of one of the rig's atlas pages, by the page's texture.
    std::map<const Texture*, std::shared_ptr<Texture>> pageOverrides;

protected:
    void Build(UiMesh& mesh) override;
    void OnLoaded() override;

private:
    void CheckContent() const;

    /// Canvas units to a pixel of the figure.
    float pixelScale = 1;
};

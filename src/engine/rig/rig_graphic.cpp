/*
 * Draws the node's Rig on a canvas, one batch of triangles for each slot in the model's
 * back-to-front order. The rig gets its scale from pixelScale on loading.
 */
#include "engine/rig/rig_graphic.h"

void RigGraphic::Describe(Type<RigGraphic>& type) {
    type.Base<Graphic>().Field("pixelScale", &RigGraphic::pixelScale).Check(&RigGraphic::CheckContent);
}

void RigGraphic::OnLoaded() {
    Graphic::OnLoaded();
    GetRig().unitsPerPixel = pixelScale;
}

void RigGraphic::CheckContent() const {
    if (!GetRig().Data()) throw DataError("this RigGraphic has no Rig to draw");
}

void RigGraphic::Build(UiMesh& mesh) {
    Rig& rig = GetRig();
    if (!rig.Data()) return;
    for (int slot = 0; slot < std::ssize(rig.Model().slots); ++slot) {
        const RigTriangles triangles = rig.Triangles(slot);
        const auto found = pageOverrides.find(triangles.texture);
        // Only the texture is swapped and the vertices stay, so a replacement must be laid out
        // like the page it stands in for.
        const Texture* texture = found != pageOverrides.end() ? found->second.get() : triangles.texture;
        mesh.AddTriangles(texture, triangles.vertices, triangles.indices);
    }
}

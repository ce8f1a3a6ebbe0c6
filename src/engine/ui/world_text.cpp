/*
 * Draws text as a renderer in the scene. Drawing and measuring both go through `Triangles`, which
 * arranges the text and repaints the cached mesh only when the block asks for it, so either may
 * come first.
 */
#include "engine/ui/world_text.h"

#include "engine/ui/text/describe_text.h"
#include "engine/ui/ui_shaders.h"

void WorldText::Describe(Type<WorldText>& type) {
    type.Base<Renderer>().Field("color", &WorldText::color).Field("width", &WorldText::width);
    DescribeText(type);
}

void WorldText::Draw(DrawList& list) {
    list.SetMaterial(&ui::TextMaterial());
    for (const UiMesh::Part& part : Triangles().Parts()) {
        // The mesh is painted opaque and gets its alpha here, so fading needs no repaint.
        list.AddTriangles(part.look.texture, mesh.VerticesOf(part), mesh.IndicesOf(part),
                          Color::White().WithAlpha(color.a));
    }
}

std::optional<Rect> WorldText::LocalBounds() const {
    return Triangles().Extent();
}

const UiMesh& WorldText::Triangles() const {
    TextStyle used = style;
    if (width <= 0) used.wrap = false;
    // A fraction of 0.5 and a width of 200 start the area at -100.
    block.Arrange(text, used, {-width * FractionOf(style.align).x, 0, width, 0}, style.size);
    if (block.NeedsPaint(finish, color.WithAlpha(1))) {
        mesh.Clear();
        block.Paint(mesh, finish, color.WithAlpha(1));
        // Only freshly painted vertices may be scaled, or the text would shrink with each call.
        for (Vertex& vertex : mesh.Vertices()) vertex.position /= PIXELS_PER_UNIT;
    }
    return mesh;
}

/*
 * Draws a canvas with few changes of state while keeping what overlaps in order. Visit walks the
 * nodes and hands tint, squash, clip and mask down by value, so that a branch does not affect its
 * siblings. Each visible part of a mesh becomes a piece with a level above the differing pieces it
 * covers. Paint then sorts the pieces by level and state, which brings equal states together, and
 * fills the draw list.
 */
#include "engine/ui/canvas_painter.h"

#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/plane.h"
#include "engine/ui/running_on.h"
#include "engine/ui/ui_shaders.h"

namespace {

// The shift keeps the centre in place: with centre 10 and factor 0.9, 10 * 0.9 + 10 * 0.1 is 10
// again.
Mat4 ScalingAbout(Vec2 centre, float factor) {
    Mat4 matrix{glm::mat2(factor)};
    matrix[3] = Vec4(centre * (1 - factor), 0, 1);
    return matrix;
}

// A graphic's own material goes before the mask's, except for text. Null means that nothing
// special is needed.
const Material* MaterialFor(const Graphic& graphic, const UiMesh::Look& look, const Mask* mask) {
    if (graphic.material && !look.isText) return graphic.material.get();
    if (mask) return mask->MaterialFor(look.isText);
    return look.isText ? &ui::TextMaterial() : nullptr;
}

}  // namespace

void CanvasPainter::Paint(const Canvas& canvas, DrawList& list) {
    states.clear();
    pieces.clear();
    Visit(canvas.Owner(), ApplyAncestors(canvas.Owner().Parent()));
    // Arrival comes last in the key because this sort is not stable; it keeps overlapping pieces
    // of one state in drawing order.
    std::ranges::sort(pieces, {},
                      [](const Piece& piece) { return std::tuple(piece.level, piece.state, piece.arrival); });

    for (const Piece& piece : pieces) {
        const State& state = states[piece.state];
        list.SetTransform(piece.matrix);
        list.SetMaterial(state.material);
        if (state.blend != Blend::Normal) list.SetBlend(state.blend);
        list.SetClip(state.clip);
        list.AddTriangles(state.texture, piece.vertices, piece.indices, piece.tint);
    }
}

// Masks are left out: a canvas that sorts itself is how something leaves the list that it was in.
CanvasPainter::Inherited CanvasPainter::ApplyAncestors(const Node* node) {
    if (!node) return {};
    Inherited inherited = ApplyAncestors(node->Parent());
    ApplyGroupAndControl(*node, inherited);
    return inherited;
}

void CanvasPainter::ApplyGroupAndControl(const Node& node, Inherited& inherited) {
    if (const CanvasGroup* group = RunningOn<CanvasGroup>(node)) inherited.tint.a *= Clamp01(group->alpha);
    const Control* control = RunningOn<Control>(node);
    if (!control) return;
    inherited.tint = inherited.tint * control->FeedbackTint();
    if (const float scale = control->FeedbackScale(); scale != 1) {
        const Vec2 middle = node.ToWorld(Vec3(UiRect::AreaOf(node).Center(), 0));
        // The new scaling is on the right and so acts first. Its middle is a world position
        // without any squash, and the outer scalings then move the result.
        inherited.squash *= ScalingAbout(middle, scale);
    }
}

/// False when the mask leaves nothing to see.
bool CanvasPainter::ApplyMask(Node& node, Inherited& inherited) {
    Mask* mask = RunningOn<Mask>(node);
    if (!mask) return true;
    const Mat4 matrix = inherited.squash * node.WorldMatrix();
    // A turned mask clips to the upright box around it; its exact shape is left to the mask's
    // material.
    const Rect box = BoxAround(UiRect::Of(node).Area(), matrix);
    // The first mask sets the clip and each further one narrows it: 0 to 100 and 50 to 150 leave
    // 50 to 100.
    inherited.clip = inherited.clip.value_or(box).Intersection(box);
    if (inherited.clip->width <= 0 || inherited.clip->height <= 0) return false;
    if (mask->NeedsMaterial(matrix)) {
        mask->PlaceMaterials(matrix);
        inherited.mask = mask;
    }
    return true;
}

void CanvasPainter::Visit(Node& node, Inherited inherited) {
    ApplyGroupAndControl(node, inherited);
    // Alpha is multiplied on the way down, so nothing below could show either.
    if (inherited.tint.a <= 0) return;
    if (Graphic* graphic = RunningOn<Graphic>(node)) AddGraphic(*graphic, inherited);
    // Comes after the node's own graphic, so that a mask cuts its children but not the picture
    // beside it.
    if (!ApplyMask(node, inherited)) return;
    for (const auto& child : node.Children()) {
        if (Canvas::ContinuesInto(*child)) Visit(*child, inherited);
    }
}

void CanvasPainter::AddGraphic(Graphic& graphic, const Inherited& inherited) {
    const Color tint = graphic.Tint() * inherited.tint;
    // Tested before the triangles are asked for, which spares a hidden graphic that work.
    if (tint.a <= 0) return;
    const UiMesh& mesh = graphic.Triangles();
    const Mat4 matrix = inherited.squash * graphic.Owner().WorldMatrix();
    const Rect box = BoxAround(mesh.Extent(), matrix);
    if (inherited.clip && !inherited.clip->Overlaps(box)) return;

    for (const UiMesh::Part& part : mesh.Parts()) {
        const Material* material = MaterialFor(graphic, part.look, inherited.mask);
        // The clip is part of the state, so pieces under different masks are kept apart even when
        // they share a texture.
        const size_t state = IndexOf({part.look.texture, material, part.look.blend, inherited.clip});
        AddPiece({mesh.VerticesOf(part), mesh.IndicesOf(part), matrix, tint, box, state});
    }
}

// Finds the lowest level that keeps the piece above all it overlaps. If B covers A with another
// state, B gets level 1, and a C like A on top of B gets level 2. A C that touches neither stays
// at 0 and is drawn next to A.
void CanvasPainter::AddPiece(Piece piece) {
    for (const Piece& below : pieces) {
        if (!below.box.Overlaps(piece.box)) continue;
        piece.level = std::max(piece.level, below.level + (below.state == piece.state ? 0 : 1));
    }
    piece.arrival = pieces.size();
    pieces.push_back(piece);
}

// Gives equal states the same index, in order of first use, so that sorting can compare numbers.
size_t CanvasPainter::IndexOf(const State& state) {
    const auto index = static_cast<size_t>(std::ranges::find(states, state) - states.begin());
    if (index == states.size()) states.push_back(state);
    return index;
}

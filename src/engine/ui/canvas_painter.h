#pragma once

#include <vector>

#include "engine/ui/ui_mesh.h"

class Canvas;
class Graphic;
class Mask;
class Node;

/// Turns a canvas's nodes into triangles. Pieces that do not overlap are regrouped by texture and material, so that a
/// list of labelled buttons takes as many draw calls as one of them. It keeps its memory from frame to frame.
class CanvasPainter {
public:
    void Paint(const Canvas& canvas, DrawList& list);

private:
    /// What a node gets from the groups, controls and masks above it.
    struct Inherited {
        Color tint;
        /// Follows the node's own world matrix.
        Mat4 squash{1};
        std::optional<Rect> clip;
        const Mask* mask = nullptr;
    };

    /// What pieces must share to go into one draw call.
    struct State {
        const Texture* texture;
        const Material* material;
        Blend blend;
        std::optional<Rect> clip;

        bool operator==(const State&) const = default;
    };

    struct Piece {
        std::span<const Vertex> vertices;
        std::span<const uint16_t> indices;
        Mat4 matrix;
        Color tint;
        Rect box;
        size_t state;
        /// Higher than that of every piece of another state that it covers.
        int level = 0;
        size_t arrival = 0;
    };

    static Inherited ApplyAncestors(const Node* node);
    static void ApplyGroupAndControl(const Node& node, Inherited& inherited);
    static bool ApplyMask(Node& node, Inherited& inherited);
    void Visit(Node& node, Inherited inherited);
    void AddGraphic(Graphic& graphic, const Inherited& inherited);
    void AddPiece(Piece piece);
    size_t IndexOf(const State& state);

    std::vector<State> states;
    std::vector<Piece> pieces;
};

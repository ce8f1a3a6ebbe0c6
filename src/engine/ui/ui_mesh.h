#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

/// The triangles of one graphic, in its node's space. Emptying it keeps its memory.
class UiMesh {
public:
    /// What triangles must share to be drawn together.
    struct Look {
        const Texture* texture = nullptr;
        Blend blend = Blend::Normal;
        /// The texture is a page of the glyph atlas.
        bool isText = false;

        bool operator==(const Look&) const = default;
    };

    struct Part {
        Look look;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    void Clear();
    /// No texture is plain white. Textures must outlive the frame.
    void AddTriangles(const Texture* texture, std::span<const Vertex> corners, std::span<const uint16_t> triangles,
                      Color tint = {}, Blend blend = Blend::Normal);
    /// `slant` leans it to the right, by that much for each unit of height.
    void AddQuad(const Look& look, const Rect& area, const Rect& uv, Color color = {}, float slant = 0);

    std::span<const Part> Parts() const { return parts; }
    std::span<Vertex> Vertices() { return vertices; }
    std::span<const Vertex> VerticesOf(const Part& part) const;
    std::span<const uint16_t> IndicesOf(const Part& part) const;
    /// The box around all corners.
    Rect Extent() const;

private:
    void Append(const Look& look, std::span<const Vertex> corners, std::span<const uint16_t> triangles, Color tint);

    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<Part> parts;
};

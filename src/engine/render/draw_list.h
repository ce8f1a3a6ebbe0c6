#pragma once

#include <array>
#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

class Material;
class Sprite;
class Texture;

/// A corner of a triangle. Its colour has straight alpha and multiplies the texture's.
struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

/// The two triangles of a quad whose corners are listed in order round it.
inline constexpr uint16_t QUAD_INDICES[] = {0, 1, 2, 0, 2, 3};

/// How what is drawn combines with what is there.
enum class Blend { Normal, Add, Multiply, Replace };

/// How a stencil test compares a material's reference with the mark below it: it draws where `reference` relates so
/// to the mark. The numbers are those of the usual graphics interfaces.
enum class StencilCompare { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

/// Masking by shape. A material that `write`s paints no colour but marks where its texels are mostly opaque with its
/// reference; the others draw only where their comparison holds. Each camera's picture starts with all marks at 0.
struct Stencil {
    StencilCompare compare = StencilCompare::Always;
    int reference = 1;
    bool write = false;

    bool IsUsed() const { return write || (compare != StencilCompare::Always && compare != StencilCompare::Disabled); }
    bool operator==(const Stencil&) const = default;
};

/// The triangles of one camera's picture, back to front. Neighbours become one draw call, unless a shader of a
/// material, a clip rectangle, a stencil or a blend other than `Normal` and `Add` parts them, or they use more textures
/// than one call can sample. Textures and materials must stay alive until the picture is drawn. No texture means the
/// material's, or else plain white.
class DrawList {
public:
    /// How many textures the standard shader samples in one call. Two are enough for a sprite that sits between two
    /// others of another atlas page; each more costs every pixel a lookup, which software GL feels.
    static constexpr int MAX_PAGES = 2;

    struct PackedVertex {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        glm::u8vec4 color;
        /// Which of its batch's textures the corner samples.
        uint32_t page;
    };

    /// What one draw call needs.
    struct Batch {
        /// The first `pageCount` are used; with a material's shader there is only the first.
        std::array<const Texture*, MAX_PAGES> pages{};
        int pageCount = 0;
        /// Set only when it has a shader of its own.
        const Material* material = nullptr;
        Blend blend = Blend::Normal;
        Stencil stencil;
        /// Counts from 1 into `Clips()`; 0 is none.
        uint32_t clip = 0;
        uint32_t firstIndex = 0;
    };

    /// Empties the list and keeps its memory.
    void Clear();

    // These apply to what is added after them. A renderer starts with its node's transform, its material and no clip.

    /// The depth that the matrix gives is dropped.
    void SetTransform(const Mat4& localToWorld);
    void SetMaterial(const Material* newMaterial);
    /// Overrides the material's blend until the next `SetMaterial`.
    void SetBlend(Blend newBlend) { blend = newBlend; }
    /// Hides what lies outside a rectangle, which is in world units (for an overlay, pixels).
    void SetClip(const std::optional<Rect>& world);
    /// How many of the picture's pixels a world unit spans; 0 when not known. It stays until set again.
    void SetPixelsPerWorldUnit(float pixels) { pixelsPerWorldUnit = pixels; }
    /// The pixels that a unit of the transform spans, along whichever of its axes spans fewer; 0 when not known.
    float PixelsPerUnit() const;

    void AddTriangles(const Texture* texture, std::span<const Vertex> corners, std::span<const uint16_t> triangles,
                      Color tint = Color::White());
    void AddQuad(const Texture* texture, const Rect& area, const Rect& uv, Color color);
    /// The whole sprite, stretched over `area`.
    void AddSprite(const Sprite& sprite, const Rect& area, Color color);

    std::span<const PackedVertex> Vertices() const { return vertices; }
    std::span<const uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }
    std::span<const Rect> Clips() const { return clips; }

private:
    bool IsInvisible(Color color) const;
    /// Answers the texture's page in the batch that the next triangles join.
    uint32_t UseTexture(const Texture* texture);
    glm::u8vec4 Pack(Color color) const;
    Vec2 ToWorld(Vec2 local) const { return origin + right * local.x + up * local.y; }

    std::vector<PackedVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Rect> clips;

    Vec2 origin{0};
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    const Material* material = nullptr;
    Blend blend = Blend::Normal;
    uint32_t clip = 0;
    float pixelsPerWorldUnit = 0;
};

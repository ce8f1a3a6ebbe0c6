#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

/// Turns a flat mesh into a surface to paint on with a finger. A ray to the mesh's collider finds the brush's place on
/// a texture that the mesh shows, and a coarse grid of tiles keeps how much of it has been painted. Its node needs a
/// `MeshRenderer` and a `MeshCollider` that is not convex.
class ZQDrawingboard : public Component {
public:
    static void Describe(Type<ZQDrawingboard>& type);

    static constexpr const char* BLANK_TEXTURE = "Textures/none_texture";

    /// Paints where the main camera sees the screen point; false when it misses the board.
    bool DrawPoint(Vec3 screenPos, Color color, Vec2 scale);
    bool DrawPoint(const Ray& ray, Color color, Vec2 scale);
    /// Paints `Linegap` + 1 points from one step past the start, the last a step beyond the end.
    void DrawLine(Vec3 screenStartPos, Vec3 screenEndPos, Color color, Vec2 scale);
    /// Whether at least that part of the tiles has been painted.
    bool IsFinishDraw(float passingRate) const;
    void Clear();
    void SetPaintBrushShader(const std::string& name);
    /// One stamp of the brush, centred on the position in texels from the bottom-left. It counts no tiles.
    void RenderToTexture(Vec2 position, Color color, Vec2 scale);
    /// Stamps every `Linegap` texels along the segment, the start included.
    void RenderToTexture(Vec2 start, Vec2 end, Color color, Vec2 scale);

    /// What has been painted.
    const std::shared_ptr<RenderTexture>& Board() const { return mRenderTexture; }
    int PaintedTiles() const { return mCurFillCount; }

    // Set in the scene

    /// Keeps the brush within `CircleLimitRadius` of the middle, in texture coordinates; else within `LimitRange`.
    bool IsCircleLimit = false;
    float CircleLimitRadius = 1;
    /// The part of the texture's width and height that the brush may reach.
    Vec2 LimitRange{0.9f, 0.9f};
    /// How many steps a line takes, and between stamps along a segment how many pixels.
    int Linegap = 8;
    int TextureWith = 256;
    int TextureHeigth = 256;
    std::shared_ptr<Texture> PaintBrush;
    /// Tiles along each side of the grid.
    int FillTileNum = 10;
    /// A stroke across an edge goes on at the opposite edge.
    bool IsSeamless = false;
    std::string PaintShader = "ZQShader/Draw Texture";
    Color ClearColor = Color::White().WithAlpha(0);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Vec2 Limited(Vec2 uv) const;
    void Stamp(Vec2 uv, Color color, Vec2 scale);
    void MarkTile(Vec2 uv);

    std::shared_ptr<RenderTexture> mRenderTexture;
    std::shared_ptr<Texture> mNoneTexture;
    std::shared_ptr<Material> mPaintMat;
    std::vector<bool> mFillSign;
    int mCurFillCount = 0;
    Vec2 mTileLocationSize{0.1f};
};

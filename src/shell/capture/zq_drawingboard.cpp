/*
 * Paints a brush into a render texture shown on the node's mesh, and counts how much of the board
 * has been touched. DrawLine breaks into DrawPoint calls; each casts a ray at the mesh, keeps the
 * hit's uv within the limits, stamps the brush there and marks the tile under it. IsFinishDraw
 * compares the share of marked tiles with a rate. OnCreate makes the texture, the marks and the
 * brush material, so it has to run before any painting.
 */
#include "shell/capture/zq_drawingboard.h"

#include "engine/assets/assets.h"
#include "engine/core/logs.h"
#include "engine/physics/3d/mesh_collider.h"
#include "engine/physics/3d/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"

namespace {

/// Keeps the brush this far inside the margins.
constexpr float EDGE = 0.01f;
const Vec2 MIDDLE{0.5f};

}  // namespace

void ZQDrawingboard::Describe(Type<ZQDrawingboard>& type) {
    type.Field("IsCircleLimit", &ZQDrawingboard::IsCircleLimit)
        .Field("CircleLimitRadius", &ZQDrawingboard::CircleLimitRadius)
        .Field("LimitRange", &ZQDrawingboard::LimitRange)
        .Field("Linegap", &ZQDrawingboard::Linegap)
        .Field("TextureWith", &ZQDrawingboard::TextureWith)
        .Field("TextureHeigth", &ZQDrawingboard::TextureHeigth)
        .Field("PaintBrush", &ZQDrawingboard::PaintBrush)
        .Field("FillTileNum", &ZQDrawingboard::FillTileNum)
        .Field("IsSeamless", &ZQDrawingboard::IsSeamless)
        .Field("PaintShader", &ZQDrawingboard::PaintShader)
        .Field("ClearColor", &ZQDrawingboard::ClearColor)
        .Watch("mCurFillCount", &ZQDrawingboard::mCurFillCount);
}

void ZQDrawingboard::OnCreate() {
    mNoneTexture = assets::Load<Texture>(BLANK_TEXTURE);
    if (!mNoneTexture) mNoneTexture = Texture::White();
    if (!PaintBrush) PaintBrush = mNoneTexture;

    // A board of no size or no tiles would have nothing to paint or to count.
    TextureWith = std::max(TextureWith, 1);
    TextureHeigth = std::max(TextureHeigth, 1);
    FillTileNum = std::max(FillTileNum, 1);
    mRenderTexture = std::make_shared<RenderTexture>(TextureWith, TextureHeigth);
    if (auto* renderer = Owner().Get<MeshRenderer>()) {
        renderer->OwnMaterial().texture = mRenderTexture;
    } else {
        logs::Error("{} has no MeshRenderer to show its drawing board", Owner().name);
    }

    // For 10 tiles a side this is 100 marks, each tile 0.1 wide in uv. Casting before the product
    // keeps it from overflowing an int.
    mFillSign.assign(static_cast<size_t>(FillTileNum) * static_cast<size_t>(FillTileNum), false);
    mTileLocationSize = Vec2(1.0f / static_cast<float>(FillTileNum));
    mPaintMat = std::make_shared<Material>();
    SetPaintBrushShader(PaintShader);
}

void ZQDrawingboard::OnEnable() {
    Clear();
}

void ZQDrawingboard::OnDestroy() {
    if (auto* renderer = Owner().Get<MeshRenderer>(); renderer && renderer->material) {
        // Another texture may have been put on the material since, so only the board's own is
        // taken off.
        if (renderer->material->texture == mRenderTexture) renderer->material->texture = nullptr;
    }
    mRenderTexture.reset();
    mNoneTexture.reset();
    PaintBrush.reset();
}

void ZQDrawingboard::SetPaintBrushShader(const std::string& name) {
    PaintShader = name;
    mPaintMat->shader = assets::Load<Shader>(name);
    if (!mPaintMat->shader) logs::Warning("No shader {}: the brush paints plainly", name);
}

void ZQDrawingboard::Clear() {
    if (mRenderTexture) mRenderTexture->Clear(ClearColor);
    // Marks and count are reset together, as mCurFillCount must equal the number of true marks.
    std::fill(mFillSign.begin(), mFillSign.end(), false);
    mCurFillCount = 0;
}

bool ZQDrawingboard::DrawPoint(Vec3 screenPos, Color color, Vec2 scale) {
    const Camera* camera = Camera::Main();
    return camera && DrawPoint(camera->ScreenPointToRay(Vec2(screenPos)), color, scale);
}

bool ZQDrawingboard::DrawPoint(const Ray& ray, Color color, Vec2 scale) {
    bool isHit = false;
    // Each hit returned is looked at, so an object in front does not shield the board, and a mesh
    // hit twice is stamped twice.
    for (const RayHit& hit : physics::RaycastAll(ray.origin, ray.direction)) {
        const auto* mesh = dynamic_cast<const MeshCollider*>(hit.collider.Get());
        if (!mesh || mesh->convex || &mesh->Owner() != &Owner()) continue;
        const Vec2 uv = Limited(hit.uv);
        Stamp(uv, color, scale);
        MarkTile(uv);
        isHit = true;
    }
    return isHit;
}

Vec2 ZQDrawingboard::Limited(Vec2 uv) const {
    if (IsCircleLimit) {
        const Vec2 out = uv - MIDDLE;
        const float distance = glm::length(out);
        // With a radius of 0.4, a uv of (1, 0.5) is 0.5 from the middle and moves to (0.9, 0.5),
        // on the rim in the same direction.
        return distance > CircleLimitRadius ? MIDDLE + out * (CircleLimitRadius / distance) : uv;
    }
    // A LimitRange of (0.8, 1) leaves margins of 0.1 and 0, so x stays in 0.11 to 0.89 and y in
    // 0.01 to 0.99. Below 0.02 on an axis the two bounds would cross.
    const Vec2 margin = (Vec2(1) - LimitRange) * 0.5f;
    return glm::clamp(uv, margin + EDGE, Vec2(1 - EDGE) - margin);
}

void ZQDrawingboard::Stamp(Vec2 uv, Color color, Vec2 scale) {
    const Vec2 size(mRenderTexture->Width(), mRenderTexture->Height());
    const Vec2 position = uv * size;
    if (!IsSeamless) return RenderToTexture(position, color, scale);
    // The nine copies lie a board apart, so what runs over one edge comes in at the opposite one.
    // On a board 512 wide, a brush 20 wide at x = 510 spans 500 to 520, and its copy at -2 paints
    // 0 to 8.
    for (int j = 0; j < 3; ++j) {
        for (int k = 0; k < 3; ++k) RenderToTexture(position + Vec2(j - 1, k - 1) * size, color, scale);
    }
}

void ZQDrawingboard::MarkTile(Vec2 uv) {
    // A coordinate of exactly 1, or one that a wide circle lets past the edge, counts in the last tile.
    const Vec2i tile = glm::clamp(Vec2i(glm::floor(uv / mTileLocationSize)), Vec2i(0), Vec2i(FillTileNum - 1));
    // With 10 tiles a side, uv (0.25, 0.33) is tile (2, 3), index 2 + 10 * 3 = 32. Only the tile
    // under the brush's centre is marked, whatever the scale.
    const size_t index = static_cast<size_t>(tile.x) + static_cast<size_t>(FillTileNum) * static_cast<size_t>(tile.y);
    if (mFillSign[index]) return;
    mFillSign[index] = true;
    ++mCurFillCount;
}

void ZQDrawingboard::RenderToTexture(Vec2 position, Color color, Vec2 scale) {
    mPaintMat->color = color;
    const Vec2 size = Vec2(PaintBrush->Width(), PaintBrush->Height()) * scale;
    mRenderTexture->DrawQuad(PaintBrush.get(), Rect::FromCorners(position - size * 0.5f, position + size * 0.5f),
                             *mPaintMat);
}

void ZQDrawingboard::RenderToTexture(Vec2 start, Vec2 end, Color color, Vec2 scale) {
    const float length = glm::distance(start, end);
    const Vec2 direction = length > 0 ? (end - start) / length : Vec2(0);
    // A gap below one texel would never reach the end.
    const float gap = static_cast<float>(std::max(Linegap, 1));
    const int steps = static_cast<int>(length / gap);
    for (int step = 0; step <= steps; ++step) RenderToTexture(start + direction * (gap * step), color, scale);
}

void ZQDrawingboard::DrawLine(Vec3 screenStartPos, Vec3 screenEndPos, Color color, Vec2 scale) {
    // Without steps the line is its end alone.
    if (Linegap <= 0) {
        DrawPoint(screenEndPos, color, scale);
        return;
    }
    // Linegap is a number of parts here, not a distance in texels as in RenderToTexture, so the
    // points lie further apart on a longer line.
    const Vec3 step = (screenEndPos - screenStartPos) / static_cast<float>(Linegap);
    for (int k = 1; k <= Linegap + 1; ++k) DrawPoint(screenStartPos + step * static_cast<float>(k), color, scale);
}

bool ZQDrawingboard::IsFinishDraw(float passingRate) const {
    return passingRate <= static_cast<float>(mCurFillCount) / static_cast<float>(mFillSign.size());
}

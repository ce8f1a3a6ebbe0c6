#include "engine/render/sprite_hull.h"

#include "support/engine_test.h"

namespace {

/// Whether the hull's octagon, at no margin, holds the point.
bool Holds(const SpriteHull& hull, Vec2 point) {
    const SpriteHull::Polygon polygon = hull.Corners(Vec2(0));
    for (size_t index = 0; index < polygon.count; ++index) {
        const Vec2 edge = polygon.corners[(index + 1) % polygon.count] - polygon.corners[index];
        const Vec2 towards = point - polygon.corners[index];
        if (edge.x * towards.y - edge.y * towards.x < -1e-5f) return false;
    }
    return true;
}

TEST(SpriteHull, CutsTheClearCornersAndKeepsEveryTexelThatDraws) {
    // A disc low down on the left of a 40x30 picture.
    constexpr Vec2i TEXELS{40, 30};
    const auto inDisc = [](int x, int y) { return glm::distance(Vec2(x, y) + 0.5f, Vec2(14, 12)) < 10; };
    const std::optional<SpriteHull> hull = SpriteHull::Of(TEXELS, [&](int x, int y) { return inDisc(x, y) ? 9 : 0; });
    ASSERT_TRUE(hull);
    // The disc is a quarter of the picture, its octagon little more.
    EXPECT_LT(hull->Cover(), 0.3f);
    for (int y = 0; y < TEXELS.y; ++y) {
        for (int x = 0; x < TEXELS.x; ++x) {
            if (!inDisc(x, y)) continue;
            for (const Vec2& corner : {Vec2(0), Vec2(1, 0), Vec2(0, 1), Vec2(1)}) {
                EXPECT_TRUE(Holds(*hull, (Vec2(x, y) + corner) / Vec2(TEXELS))) << x << "," << y;
            }
        }
    }
    // Widened, it stays within the picture.
    const SpriteHull::Polygon wide = hull->Corners(Vec2(0.5f));
    for (const Vec2& corner : std::span(wide.corners).first(wide.count)) {
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(corner, Vec2(0))) && glm::all(glm::lessThanEqual(corner, Vec2(1))));
    }
}

TEST(SpriteHull, APictureThatFillsItsQuadOrDrawsNothingHasNone) {
    const std::pair<const char*, std::function<uint8_t(int, int)>> cases[] = {
        {"all drawn", [](int, int) { return 255; }},
        {"a clear rim one texel wide", [](int x, int y) { return x > 0 && y > 0 && x < 127 && y < 127 ? 255 : 0; }},
        {"nothing drawn", [](int, int) { return 0; }},
    };
    for (const auto& [name, cover] : cases) EXPECT_FALSE(SpriteHull::Of({128, 128}, cover)) << name;
}

TEST(SpriteHull, TheMarginGrowsWithTheMipmapLevelThatIsSampled) {
    // Bilinear filtering of the finest level reaches half a texel; each coarser level twice as far and more.
    EXPECT_GE(SpriteHull::MarginTexels(0.5f), 0.5f);
    EXPECT_LT(SpriteHull::MarginTexels(1), 1);
    float previous = SpriteHull::MarginTexels(1);
    for (const float texelsAPixel : {2.0f, 4.0f, 8.0f}) {
        EXPECT_GT(SpriteHull::MarginTexels(texelsAPixel), 2 * previous) << texelsAPixel;
        previous = SpriteHull::MarginTexels(texelsAPixel);
    }
    EXPECT_EQ(SpriteHull::MarginTexels(0), SpriteHull::MarginTexels(1000));
}

}  // namespace

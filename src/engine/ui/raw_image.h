#pragma once

#include "engine/ui/graphic.h"

/// A texture on a canvas, such as a photo or a download; without one, plain colour. Its corners can be rounded.
class RawImage : public Graphic {
public:
    static constexpr int MOST_CORNER_TRIANGLES = 20;

    static void Describe(Type<RawImage>& type);

    std::shared_ptr<Texture> texture;
    /// The part of the texture that is shown, in fractions of it.
    Rect uv{0, 0, 1, 1};
    /// Of the corners; at most half the shorter side counts.
    float radius = 0;
    /// When set, the radius of each corner in place of `radius`: top left, top right, bottom right, bottom left.
    std::optional<Vec4> cornerRadii;
    int cornerTriangles = 10;

    std::optional<Vec2> NativeSize() const override;

protected:
    void Build(UiMesh& mesh) override;
};

#pragma once

#include "engine/render/sprite.h"
#include "engine/render/sprite_shapes.h"
#include "engine/ui/graphic.h"

/// A sprite on a canvas; without one, a rectangle of plain colour.
class UiImage : public Graphic {
public:
    /// `Auto` slices a sprite that has a border and stretches any other.
    enum class Mode { Auto, Stretched, KeepAspect, Tiled, Filled };

    static void Describe(Type<UiImage>& type);

    std::shared_ptr<Sprite> sprite;
    Mode mode = Mode::Auto;
    /// Scales the border of a sliced sprite, and the tiles of a tiled one.
    float pixelScale = 1;
    /// For `Filled`.
    FillFrom fillFrom = FillFrom::Left;
    float fillAmount = 1;

    std::optional<Vec2> NativeSize() const override;

protected:
    void Build(UiMesh& mesh) override;
};

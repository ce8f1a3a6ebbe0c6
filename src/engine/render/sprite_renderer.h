#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_shapes.h"

/// Shows a picture in the world, with its pivot on the node.
class SpriteRenderer : public Renderer {
public:
    enum class Mode { Simple, Sliced, Tiled, Filled };

    static void Describe(Type<SpriteRenderer>& type);

    void Draw(DrawList& list) override;
    std::optional<Rect> LocalBounds() const override;

    std::shared_ptr<Sprite> sprite;
    Color color;
    /// Mirrors the picture about its pivot.
    bool flipX = false;
    bool flipY = false;
    Mode mode = Mode::Simple;
    /// What the picture covers, in world units. An axis left at 0 keeps the picture's own extent.
    Vec2 size{0};
    /// For `Filled`.
    FillFrom fillFrom = FillFrom::Left;
    float fillAmount = 1;

private:
    /// A simple quad cut to the sprite's hull, wide enough for what the texture's filtering blends in. False, with
    /// nothing drawn, when that would save too few pixels.
    bool DrawCutToHull(DrawList& list, const Rect& area) const;
    Rect Area() const;
    Vec2 Mirror() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }
};

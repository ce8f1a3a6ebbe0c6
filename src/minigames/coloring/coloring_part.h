#pragma once

#include <memory>

#include "engine/scene/component.h"

class RenderTexture;
class SpriteRenderer;

/// One region of a colouring page. Its picture is the region's shape, through which the colours painted into its own
/// texture show; the page's lines lie over all regions.
class ColoringPart : public Component {
public:
    static void Describe(Type<ColoringPart>& type);

    /// The whole region takes the colour at once.
    void Fill(Color color);
    /// A line `width` pixels wide between two world points, round at both ends. A dot when they are the same.
    void Stroke(Vec2 from, Vec2 to, float width, Color color);

    /// What has been painted, one texel to a page pixel. Null until the part has started.
    const std::shared_ptr<RenderTexture>& Colors() const { return rt; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    /// The region's rectangle in the world.
    Rect Area() const;
    /// A world point as texels of `rt`.
    Vec2 ToTexels(Vec2 world) const;

    /// The region's shape. By default, its own node's.
    Ref<SpriteRenderer> rend;
    std::shared_ptr<RenderTexture> rt;
};

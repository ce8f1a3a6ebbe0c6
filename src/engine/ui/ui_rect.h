#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/anchor.h"

/// A rectangle around a node, pinned to the rectangle of its parent. The node's local position is where the pivot is:
/// move either the node or the anchored position. Every change reaches the rectangles below at once.
class UiRect : public Component {
public:
    static void Describe(Type<UiRect>& type);
    /// The node's rectangle. A node that has none gets one, of its graphic's size.
    static UiRect& Of(Node& node);
    /// The area of the node's rectangle. A node that has none is a point.
    static Rect AreaOf(const Node& node);

    /// In the node's own space, where the pivot is the origin.
    const Rect& Area() const { return area; }
    Vec2 Size() const { return area.Size(); }
    float Width() const { return area.width; }
    float Height() const { return area.height; }
    void SetSize(Vec2 size);

    /// How much larger it is than the span between its anchors: with both anchors on one point, its size.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// Where in the parent's space that offset starts.
    Vec2 AnchorPoint() const { return anchorPoint; }

    // Anchors are fractions of the parent and the pivot a fraction of the rectangle, both from the bottom-left corner.
    // Changing them keeps the anchored position and the size delta.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    void SetAnchor(Anchor anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 fraction);

    /// From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right one.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Clockwise from the bottom-left.
    std::array<Vec3, 4> WorldCorners() const;
    /// The box around it in screen pixels, as its canvas shows it.
    Rect ScreenRect() const;
    /// The point of the node's own space that lies under a pixel.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

private:
    void OnLoaded() override;
    void OnParentChanged(bool keptWorldPose) override;

    void Attach();
    void ApplyMargin(Vec4 edges);
    void FollowParent(bool keepAnchoredPosition = true);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};
    bool hasSize = false;
    /// Written in a scene in place of a position and a size; used up when the rectangle attaches.
    std::optional<Vec4> margin;

    /// Until then the fields are still being loaded, and the node's position is the anchored one.
    bool attached = false;
    Vec2 anchorPoint{0};
    Rect area;
};

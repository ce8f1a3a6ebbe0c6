/*
 * Derives a node's rectangle from its parent's area, its own anchors, pivot and size delta.
 * Setters for these store the value and call `FollowParent`, which moves the node, recomputes the
 * area and passes a changed area down to the children. Until `Attach` has run, `FollowParent` does
 * nothing, so fields can be loaded in any order. The anchored position is not stored: it is the
 * node's local position less the anchor point.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/plane.h"

namespace {

const Vec2 DEFAULT_SIZE{100, 100};

Rect ParentArea(const Node& node) {
    return node.Parent() ? UiRect::AreaOf(*node.Parent()) : Rect{};
}

std::optional<Anchor> NamedAnchor(const UiRect& rect) {
    // The comparison is exact, and an anchor numbered after `StretchRight` would not be found.
    for (int index = 0; index <= static_cast<int>(Anchor::StretchRight); ++index) {
        const auto anchor = static_cast<Anchor>(index);
        if (SpanOf(anchor) == Rect::FromCorners(rect.AnchorMin(), rect.AnchorMax())) return anchor;
    }
    return std::nullopt;
}

}  // namespace

void UiRect::Describe(Type<UiRect>& type) {
    type.Property("anchor", NamedAnchor,
                  [](UiRect& rect, std::optional<Anchor> named) {
                      if (named) rect.SetAnchor(*named);
                  })
        .Field("anchorMin", &UiRect::anchorMin)
        .Field("anchorMax", &UiRect::anchorMax)
        .Field("pivot", &UiRect::pivot)
        .Field("margin", &UiRect::margin)
        .Property("at", &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition)
        .Property("size", &UiRect::SizeDelta, &UiRect::SetSizeDelta)
        .Watch("area", &UiRect::area);
}

UiRect& UiRect::Of(Node& node) {
    UiRect& rect = node.GetOrAdd<UiRect>();
    rect.Attach();
    return rect;
}

Rect UiRect::AreaOf(const Node& node) {
    const UiRect* rect = node.Get<UiRect>();
    return rect ? rect->area : Rect{};
}

void UiRect::SetSize(Vec2 size) {
    // With anchors at 0 and 1 in a parent 400 wide, a width of 300 is stored as a delta of -100.
    SetSizeDelta(size - ParentArea(Owner()).Size() * (anchorMax - anchorMin));
}

void UiRect::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    // Keeps `Attach` from replacing this size with the graphic's natural one.
    hasSize = true;
    FollowParent();
}

Vec2 UiRect::AnchoredPosition() const {
    return Vec2(Owner().LocalPosition()) - anchorPoint;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    Owner().SetLocalPosition(Vec3(anchorPoint + position, Owner().LocalPosition().z));
}

void UiRect::SetAnchor(Anchor anchor) {
    const Rect span = SpanOf(anchor);
    SetAnchors(span.Min(), span.Max());
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    FollowParent();
}

void UiRect::SetPivot(Vec2 fraction) {
    pivot = fraction;
    FollowParent();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Uses the size delta just set: offsets 10 and 110 with a pivot of 0.5 give size 100 and
    // position 60.
    SetAnchoredPosition(min + sizeDelta * pivot);
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const Mat4 toWorld = Owner().WorldMatrix();
    const auto corner = [&](float x, float y) { return Vec3(toWorld * Vec4(x, y, 0, 1)); };
    const Vec2 min = area.Min();
    const Vec2 max = area.Max();
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect UiRect::ScreenRect() const {
    const Rect world = BoxAround(area, Owner().WorldMatrix());
    const Canvas* canvas = Canvas::Above(Owner());
    if (!canvas) return world;
    const Vec2 first = canvas->WorldToScreen(Vec3(world.Min(), 0));
    const Vec2 second = canvas->WorldToScreen(Vec3(world.Max(), 0));
    return Rect::FromCorners(glm::min(first, second), glm::max(first, second));
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
    const Canvas* canvas = Canvas::Above(Owner());
    const Vec2 world = canvas ? Vec2(canvas->ScreenToWorld(screenPoint)) : screenPoint;
    return Unproject(world, Owner().WorldMatrix()).value_or(Vec2(0));
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
    // Both tests are needed. The box of a turned rectangle is larger than the rectangle itself,
    // and `ScreenToLocal` falls back to the origin, which can lie inside the area although the
    // pixel is elsewhere.
    return ScreenRect().Contains(screenPoint) && area.Contains(ScreenToLocal(screenPoint));
}

void UiRect::OnLoaded() {
    Attach();
}

void UiRect::OnParentChanged(bool keptWorldPose) {
    // If the world pose was kept, the node must stay where it is, so its anchored position changes
    // instead.
    FollowParent(!keptWorldPose);
}

void UiRect::Attach() {
    if (attached) return;
    if (!hasSize) {
        const Graphic* graphic = Owner().Get<Graphic>();
        const Vec2 natural = graphic ? graphic->NativeSize().value_or(DEFAULT_SIZE) : DEFAULT_SIZE;
        // `glm::equal` gives 1 on an axis whose anchors coincide and 0 on a stretched one. A
        // stretched axis thus gets a delta of 0 and fills its span.
        sizeDelta = natural * Vec2(glm::equal(anchorMin, anchorMax));
    }
    // Done before `attached` is set: the anchor point is still zero, so the offsets are written as
    // a plain anchored position. `FollowParent` below then adds the real anchor point.
    if (margin) ApplyMargin(*std::exchange(margin, std::nullopt));
    attached = true;
    FollowParent();
}

void UiRect::ApplyMargin(Vec4 edges) {
    // Edges run left, bottom, right, top and count inwards, only on stretched axes. With 10 on the
    // left and right, the offsets are 10 and -10 and the delta is -20, so a full stretch over 400
    // is 380 wide.
    const auto stretched = glm::notEqual(anchorMin, anchorMax);
    SetOffsets(glm::mix(OffsetMin(), Vec2(edges.x, edges.y), stretched),
               glm::mix(OffsetMax(), -Vec2(edges.z, edges.w), stretched));
}

void UiRect::FollowParent(bool keepAnchoredPosition) {
    if (!attached) return;
    const Rect parent = ParentArea(Owner());
    // Read before the anchor point changes, because it is measured from it.
    const Vec2 position = AnchoredPosition();
    // The pivot picks the point between the anchors. A parent 400 wide with a centred pivot starts
    // at -200; anchors 0 and 1 with pivot 0.5 give -200 + 400 * 0.5 = 0.
    const Vec2 point = parent.Min() + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
    if (std::exchange(anchorPoint, point) != point && keepAnchoredPosition) SetAnchoredPosition(position);

    const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    const Rect next{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // Children depend on this rectangle's area alone, so an unchanged one ends the descent.
    if (std::exchange(area, next) == next) return;
    for (const auto& child : Owner().Children()) {
        if (UiRect* rect = child->Get<UiRect>()) rect->FollowParent();
    }
}

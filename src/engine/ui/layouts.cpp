/*
 * Places child rectangles in two stages: a subclass's Arrange gives the slots their offsets from
 * the block's top-left corner and returns the block's size, then the base aligns that block inside
 * the padding and moves the children. Offsets count y downwards while rectangles count it upwards,
 * so Place flips them. The slots are rebuilt on every pass, but the record of placed children
 * lasts between passes and tells which of them need moving.
 */
#include "engine/ui/layouts.h"

namespace {

/// Columns that fill the room exactly must not lose one to rounding.
constexpr float TOLERANCE = 0.01f;

}  // namespace

void Layout::Describe(Type<Layout>& type) {
    type.Field("padding", &Layout::padding)
        .Field("spacing", &Layout::spacing)
        .Field("align", &Layout::align)
        .Field("fit", &Layout::fit);
}

void Layout::OnLayout() {
    slots.clear();
    for (const auto& child : Owner().Children()) {
        if (UiRect* rect = child->IsActiveSelf() ? child->Get<UiRect>() : nullptr) slots.push_back({rect});
    }

    UiRect& own = UiRect::Of(Owner());
    const Vec2 size = slots.empty() ? Vec2(0) : Arrange(slots, Inset(own.Area(), padding).Size());
    if (fit != Fit::None) {
        const Vec2 padded = size + Vec2(padding.x + padding.z, padding.y + padding.w);
        own.SetSize({fit == Fit::Height ? own.Width() : padded.x, fit == Fit::Width ? own.Height() : padded.y});
    }

    // Measured again, since SetSize may have changed the area used for Arrange.
    const Rect room = Inset(own.Area(), padding);
    const Vec2 corner = room.Min() + (room.Size() - size) * FractionOf(align);
    Place(Rect::FromCorners(corner, corner + size));
}

Vec2 Layout::ArrangeInLine(std::span<Slot> children, int axis) const {
    const int across = 1 - axis;
    Vec2 size(0);
    for (Slot& slot : children) {
        slot.offset[axis] = size[axis];
        size[axis] += slot.child->Size()[axis] + spacing[axis];
        size[across] = std::max(size[across], slot.child->Size()[across]);
    }
    // Takes back the gap after the last child: three children 10 long with spacing 5 add up to 45,
    // less 5 is 40. With no children this would go negative, which is why OnLayout skips Arrange
    // then.
    size[axis] -= spacing[axis];

    // The fraction runs upwards in y but the offset downwards, so a row uses 1 - y.
    const float share = across == 0 ? FractionOf(align).x : 1 - FractionOf(align).y;
    for (Slot& slot : children) slot.offset[across] = (size[across] - slot.child->Size()[across]) * share;
    return size;
}

void Layout::Place(const Rect& block) {
    placed.resize(slots.size());
    for (size_t index = 0; index < slots.size(); ++index) {
        UiRect& child = *slots[index].child;
        const Vec2 topLeft(block.x + slots[index].offset.x, block.Max().y - slots[index].offset.y);
        // The child's area is in its own space: with its left at -50 and its top at 20, reaching
        // topLeft (0, 100) takes the position (50, 80).
        const Vec2 position = topLeft - Vec2(child.Area().x, child.Area().Max().y);
        const Placed now{child, position, child.AnchorPoint()};
        // Compares with what was last asked for, not with where the child is now, so a child moved
        // by other code stays there until its target or anchor point changes.
        if (std::exchange(placed[index], now) == now) continue;
        child.Owner().SetLocalPosition(Vec3(position, child.Owner().LocalPosition().z));
    }
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<Layout>()
        .Field("cell", &GridLayout::cell)
        .Field("columns", &GridLayout::columns)
        .Field("rows", &GridLayout::rows);
}

Vec2 GridLayout::Arrange(std::span<Slot> children, Vec2 room) {
    const Vec2 pitch = cell + spacing;
    // The last column needs no gap after it, so one spacing is added to the room: 320 wide with
    // cells of 100 and spacing 10 gives 330.01 / 110, so 3 columns.
    const int fitting = static_cast<int>((room.x + spacing.x + TOLERANCE) / std::max(pitch.x, 1.0f));
    const int perLine = rows > 0 ? rows : columns > 0 ? columns : std::max(fitting, 1);

    Vec2 size(0);
    for (int index = 0; Slot & slot : children) {
        // Place is (position in the line, line). With rows = 3, index 5 gives (2, 1), swapped
        // below to the second column and third row.
        const Vec2 place(index % perLine, index / perLine);
        slot.child->SetSize(cell);
        slot.offset = pitch * (rows > 0 ? Vec2(place.y, place.x) : place);
        size = glm::max(size, slot.offset + cell);
        ++index;
    }
    return size;
}

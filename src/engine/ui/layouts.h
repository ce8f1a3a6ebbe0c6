#pragma once

#include <span>

#include "engine/ui/layout_step.h"
#include "engine/ui/ui_rect.h"

/// Base of what arranges the active rectangles directly below its node. A child is moved only when its place changes,
/// so that it can be animated meanwhile.
class Layout : public Component, public ILayoutStep {
public:
    /// Which of its own sides the layout sizes to its children.
    enum class Fit { None, Width, Height, Both };

    static void Describe(Type<Layout>& type);

    /// Left, bottom, right, top.
    Vec4 padding{0};
    Vec2 spacing{0};
    Alignment align = Alignment::Center;
    Fit fit = Fit::None;

    void OnLayout() override;

protected:
    struct Slot {
        Ref<UiRect> child;
        /// From the top-left corner of all slots to the child's, with y counting downwards.
        Vec2 offset{0};
    };

    /// Sets the offsets, and returns the size of all slots together. `room` is the size inside the padding.
    virtual Vec2 Arrange(std::span<Slot> children, Vec2 room) = 0;
    /// One after another along an axis, aligned across it.
    Vec2 ArrangeInLine(std::span<Slot> children, int axis) const;

private:
    struct Placed {
        Ref<UiRect> child;
        Vec2 position{0};
        /// A child follows its anchors out of place when the layout's own size changes.
        Vec2 anchorPoint{0};

        bool operator==(const Placed&) const = default;
    };

    void OnLoaded() override { UiRect::Of(Owner()); }
    void Place(const Rect& block);

    std::vector<Slot> slots;
    std::vector<Placed> placed;
};

/// From left to right. The children keep their sizes.
class RowLayout : public Layout {
    Vec2 Arrange(std::span<Slot> children, Vec2) override { return ArrangeInLine(children, 0); }
};

/// From top to bottom. The children keep their sizes.
class ColumnLayout : public Layout {
    Vec2 Arrange(std::span<Slot> children, Vec2) override { return ArrangeInLine(children, 1); }
};

/// In cells of one size, row by row from the top; column by column when `rows` is set.
class GridLayout : public Layout {
public:
    static void Describe(Type<GridLayout>& type);

    Vec2 cell{100};
    /// With neither of these, there are as many columns as fit.
    int columns = 0;
    int rows = 0;

private:
    Vec2 Arrange(std::span<Slot> children, Vec2 room) override;
};

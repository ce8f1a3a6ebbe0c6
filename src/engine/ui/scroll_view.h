#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

/// Slides its content under a finger or the wheel. The content's parent is the view: give that node a `Mask`, and a
/// graphic (a clear one will do) so that the gaps in the content take touches too.
class ScrollView : public Component, public IDragListener, public IWheelListener {
public:
    static void Describe(Type<ScrollView>& type);

    Ref<UiRect> content;
    bool horizontal = true;
    bool vertical = true;
    /// Lets the content be pulled past its ends, from where it springs back.
    bool elastic = true;
    /// Lets it glide on after a flick.
    bool inertia = true;
    /// In the view's units a second.
    Vec2 velocity{0};
    /// Fires with the normalised position in each frame in which the content has moved.
    Event<Vec2> scrolled;

    UiRect& View() const;
    /// (0, 0) shows the content's bottom-left and (1, 1) its top-right. It is 0 along an axis on which all of it fits.
    Vec2 NormalizedPosition() const;
    /// Leaves an axis alone on which it does not scroll.
    void SetNormalizedPosition(Vec2 position);
    void StopMovement() { velocity = Vec2(0); }
    bool IsDragging() const { return draggingFinger.has_value(); }

    void OnInitializePotentialDrag(const PointerEvent& pointer) override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnScroll(const PointerEvent& pointer) override;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// The anchored positions that the content may rest at.
    Rect Range() const;
    /// Changes only the axes on which it scrolls.
    void MoveContentTo(Vec2 position);
    void Glide(float seconds);

    std::optional<int> draggingFinger;
    /// From the finger to the content's position.
    Vec2 grip{0};
    Vec2 lastPosition{0};
};

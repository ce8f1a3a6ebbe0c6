#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Node;

/// One finger, or the mouse while its button is held. Positions are screen pixels.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    /// How far it moved in this frame; for `OnScroll`, the wheel's notches.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The node of the topmost graphic under the pointer, and of the one that it came down on.
    Ref<Node> over;
    Ref<Node> pressedOver;
    bool dragging = false;
};

// A component hears the pointer by deriving from these. Each kind of notice goes up from the touched graphic to the
// nearest node that has an enabled listener for it, and to all such listeners of that node.

class IPressListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Comes wherever the pointer is released, or earlier when another node starts to be dragged by it.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows the release, when that is over the pressed node.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPressListener() = default;
};

/// Unlike the others, these notices reach every node above the touched graphic. Lifting a finger is an exit.
class IHoverListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IHoverListener() = default;
};

class IDragListener {
public:
    /// A press that may turn into a drag.
    virtual void OnInitializePotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragListener() = default;
};

class IWheelListener {
public:
    virtual void OnScroll(const PointerEvent&) = 0;

protected:
    ~IWheelListener() = default;
};

/// A press selects the node, and the next press elsewhere deselects it.
class IFocusListener {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    ~IFocusListener() = default;
};

/*
 * Turns the frame's touches and wheel movement into notices for components. RoutePointers refits
 * the canvases, then hands each touch to the Gesture of its finger, which lives from Began to
 * Ended and remembers the pressed, dragged and entered nodes. A gesture updates the hover first,
 * then presses or drags, and releases last, so notices carry the node now under the pointer. The
 * selection and the drag threshold are shared by all gestures and reset by ForgetRun.
 */
#include "engine/core/guard.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/running_on.h"
#include "engine/ui/ui.h"

namespace {

constexpr float DEFAULT_DRAG_THRESHOLD = 10;

float dragThreshold = DEFAULT_DRAG_THRESHOLD;
Ref<Node> selected;

// Starts with the node itself and climbs; null when it is given null or passes the root without a
// match.
template <class Listener>
Node* NearestWith(Node* node) {
    while (node && !RunningOn<Listener>(*node)) node = node->Parent();
    return node;
}

template <class Listener, class... Args>
void Tell(const Ref<Node>& node, void (Listener::*notice)(const Args&...), const Args&... args) {
    // By index, since a listener may add components.
    for (size_t index = 0; node && index < node->Components().size(); ++index) {
        // Fetched anew on each round, because the list may have grown during the previous notice.
        Component* component = node->Components()[index].get();
        auto* listener = component->IsRunning() ? CachedCast<Listener>(component) : nullptr;
        if (listener) Guarded([&] { (listener->*notice)(args...); });
    }
}

/// One finger, from its press to its release.
class Gesture {
public:
    explicit Gesture(const Touch& touch) {
        event.finger = touch.finger;
        event.pressPosition = touch.position;
    }

    int Finger() const { return event.finger; }

    void Follow(const Touch& touch) {
        event.position = touch.position;
        event.delta = touch.delta;
        // Has to come before Press and Release, which both read event.over.
        MoveOver(ui::Raycast(touch.position));
        if (touch.phase == TouchPhase::Began) return Press();
        // Input may be captured in the middle of a gesture, for instance for a modal canvas. A
        // press outside it then ends with OnPointerUp and no click.
        if (pressed && !ui::CanReach(*pressed)) CancelPress();
        if (dragged && !ui::CanReach(*dragged)) EndDrag();
        Drag();
        if (touch.phase == TouchPhase::Ended) Release();
    }

private:
    void Press() {
        event.pressedOver = event.over;
        // Press and drag may belong to different nodes: a press listener inside a scroll view
        // takes the press while the view takes the drag.
        pressed = NearestWith<IPressListener>(event.over.Get());
        dragged = NearestWith<IDragListener>(event.over.Get());
        // A press where no focus listener is found passes null, which deselects.
        ui::Select(NearestWith<IFocusListener>(event.over.Get()));
        Tell(pressed, &IPressListener::OnPointerDown, event);
        Tell(dragged, &IDragListener::OnInitializePotentialDrag, event);
    }

    void Drag() {
        if (!dragged || event.delta == Vec2(0)) return;
        if (!event.dragging) {
            // Measured from the press and not per frame, so slow movement adds up: 6 and then 5
            // pixels the same way pass a threshold of 10.
            if (glm::distance(event.position, event.pressPosition) < dragThreshold) return;
            event.dragging = true;
            Tell(dragged, &IDragListener::OnBeginDrag, event);
            // Another node's drag costs the pressed one its click. A node that is both pressed and
            // dragged keeps its press and can still be clicked.
            if (pressed != dragged) CancelPress();
        }
        Tell(dragged, &IDragListener::OnDrag, event);
    }

    void Release() {
        // Decided before OnPointerUp, whose listeners may change the tree. Comparing the nearest
        // listeners lets a press on one child and a release on another still click their common
        // parent.
        const bool clicks = pressed == NearestWith<IPressListener>(event.over.Get());
        Tell(pressed, &IPressListener::OnPointerUp, event);
        if (clicks) Tell(pressed, &IPressListener::OnPointerClick, event);
        EndDrag();
        MoveOver(nullptr);
    }

    // Cleared before the notice goes out, so the later release has no node left to tell again.
    void CancelPress() { Tell(std::exchange(pressed, nullptr), &IPressListener::OnPointerUp, event); }

    void EndDrag() {
        // A press that never passed the threshold had no OnBeginDrag, and so gets no OnEndDrag
        // either.
        if (event.dragging) Tell(dragged, &IDragListener::OnEndDrag, event);
        dragged = nullptr;
        event.dragging = false;
    }

    void MoveOver(Node* node) {
        // With no node now and none before, there may still be entered nodes waiting for their
        // exit, for example when the touched node itself is gone but its parents remain.
        if (event.over == node && (node || entered.empty())) return;
        event.over = node;
        std::vector<Ref<Node>> chain;
        for (; node; node = node->Parent()) chain.emplace_back(node);
        const std::vector<Ref<Node>> before = std::exchange(entered, chain);
        // Going from one child to its sibling, the first hears an exit and the second an enter,
        // while their shared parents are in both chains and hear nothing.
        TellEachNotIn(before, chain, &IHoverListener::OnPointerExit);
        TellEachNotIn(chain, before, &IHoverListener::OnPointerEnter);
    }

    void TellEachNotIn(std::span<const Ref<Node>> nodes, std::span<const Ref<Node>> spared,
                       void (IHoverListener::*notice)(const PointerEvent&)) const {
        for (const Ref<Node>& node : nodes) {
            if (std::ranges::find(spared, node) == spared.end()) Tell(node, notice, event);
        }
    }

    PointerEvent event;
    Ref<Node> pressed;
    Ref<Node> dragged;
    /// The node under the finger and all above it.
    std::vector<Ref<Node>> entered;
};

std::vector<Gesture> gestures;

void RouteTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) gestures.emplace_back(touch);
    const auto gesture = std::ranges::find(gestures, touch.finger, &Gesture::Finger);
    // A finger whose gesture was dropped by ForgetRun is ignored until it presses again.
    if (gesture == gestures.end()) return;
    gesture->Follow(touch);
    if (touch.phase == TouchPhase::Ended) gestures.erase(gesture);
}

void RouteWheel(const InputState& device) {
    if (device.Scroll() == Vec2(0)) return;
    PointerEvent event;
    event.position = device.PointerPosition();
    event.delta = device.Scroll();
    event.over = ui::Raycast(event.position);
    Tell(NearestWith<IWheelListener>(event.over.Get()), &IWheelListener::OnScroll, event);
}

}  // namespace

namespace ui {

Node* Selected() {
    return selected.Get();
}

void Select(Node* node) {
    if (selected == node) return;
    // The new node is stored first, so a listener that asks for Selected() during OnDeselect
    // already gets it.
    Tell(std::exchange(selected, node), &IFocusListener::OnDeselect);
    Tell(selected, &IFocusListener::OnSelect);
}

float DragThreshold() {
    return dragThreshold;
}

void SetDragThreshold(float pixels) {
    dragThreshold = pixels;
}

void RoutePointers() {
    // The window may have changed size since the last layout.
    for (Canvas* canvas : Canvas::Running()) canvas->FitToView();
    const InputState& device = input::Device();
    for (const Touch& touch : device.Touches()) RouteTouch(touch);
    RouteWheel(device);
}

void ForgetRun() {
    // Gestures and selection are dropped silently, with no release, exit or deselect notice.
    gestures.clear();
    selected = {};
    dragThreshold = DEFAULT_DRAG_THRESHOLD;
}

}  // namespace ui

/*
 * Builds input events and keeps the touches, pointer and keys that they add up to. BeginFrame
 * clears what lasts a single frame; after it, a caller asks HasRoomFor before it hands each event
 * to Apply. A touch has one phase per frame, so a press and a release of the same finger need two
 * frames. An ended touch stays listed until the next BeginFrame, so that its release can be seen.
 */
#include "engine/platform/input_state.h"

#include <algorithm>
#include <utility>

InputEvent InputEvent::Press(Vec2 position, int finger) {
    return {.kind = Kind::Press, .finger = finger, .position = position};
}

InputEvent InputEvent::Move(Vec2 position, int finger) {
    return {.kind = Kind::Move, .finger = finger, .position = position};
}

InputEvent InputEvent::Release(Vec2 position, int finger) {
    return {.kind = Kind::Release, .finger = finger, .position = position};
}

InputEvent InputEvent::Scroll(Vec2 notches) {
    return {.kind = Kind::Scroll, .position = notches};
}

InputEvent InputEvent::KeyDown(Key key) {
    return {.kind = Kind::KeyDown, .key = key};
}

InputEvent InputEvent::KeyUp(Key key) {
    return {.kind = Kind::KeyUp, .key = key};
}

InputEvent InputEvent::Text(std::string utf8) {
    return {.kind = Kind::Text, .text = std::move(utf8)};
}

InputEvent InputEvent::FocusLost() {
    return {.kind = Kind::FocusLost};
}

namespace {

bool BeganOrEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended;
}

}  // namespace

bool InputState::PointerPressed() const {
    return Primary() && Primary()->phase == TouchPhase::Began;
}

bool InputState::PointerHeld() const {
    return Primary() && Primary()->phase != TouchPhase::Ended;
}

bool InputState::PointerReleased() const {
    return Primary() && Primary()->phase == TouchPhase::Ended;
}

void InputState::BeginFrame() {
    // Must come before the erasing, because PointerReleased looks the primary touch up in the
    // list.
    if (PointerReleased()) primaryFinger.reset();
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    scroll = Vec2(0);
    keysPressed.reset();
    keysReleased.reset();
    keysTyped.reset();
    typedText.clear();
}

bool InputState::HasRoomFor(const InputEvent& event) const {
    using enum InputEvent::Kind;
    const Touch* touch = Find(event.finger);
    switch (event.kind) {
        // While the released pointer is still listed, a new finger would not count as the first
        // one down. A frame later it can become the primary.
        case Press: return !PointerReleased() && !(touch && BeganOrEnded(*touch));
        case Move:
        case Release: return !(touch && BeganOrEnded(*touch));
        // Keeps keys and text in order: key A, text "a" and key B are applied in three successive
        // frames.
        case KeyDown: return keysTyped.none() && typedText.empty();
        case Text: return keysTyped.none();
        case FocusLost: return std::ranges::none_of(touches, BeganOrEnded);
        // Pressed and released have separate bits, so a key may go down and up within one frame.
        case KeyUp:
        case Scroll: break;
    }
    return true;
}

void InputState::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    const size_t key = Bit(event.key);
    switch (event.kind) {
        case Kind::Press: Press(event.finger, event.position); break;
        case Kind::Move: Move(event.finger, event.position, TouchPhase::Moved); break;
        case Kind::Release: Move(event.finger, event.position, TouchPhase::Ended); break;
        case Kind::Scroll: scroll += event.position; break;
        case Kind::KeyDown:
            // A repeat of a held key counts as typed, but not as pressed again.
            if (!keysHeld[key]) keysPressed.set(key);
            keysHeld.set(key);
            keysTyped.set(key);
            break;
        case Kind::KeyUp:
            // A key that LetGo has already dropped gives no release when it comes up.
            if (keysHeld[key]) keysReleased.set(key);
            keysHeld.reset(key);
            break;
        case Kind::Text: typedText += event.text; break;
        case Kind::FocusLost: LetGo(); break;
    }
}

// Touches end visibly through their phase; keys just stop being held, without an entry in
// `keysReleased`.
void InputState::LetGo() {
    for (Touch& touch : touches) touch.phase = TouchPhase::Ended;
    keysHeld.reset();
}

const Touch* InputState::Find(int finger) const {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
}

const Touch* InputState::Primary() const {
    return primaryFinger ? Find(*primaryFinger) : nullptr;
}

void InputState::Press(int finger, Vec2 position) {
    if (Find(finger)) return;
    if (touches.empty()) {
        primaryFinger = finger;
        pointerPosition = position;
    }
    touches.push_back({.finger = finger, .phase = TouchPhase::Began, .position = position});
}

void InputState::Move(int finger, Vec2 position, TouchPhase phase) {
    // With no touch listed, the mouse moves the pointer even though no button is down.
    const bool hovering = touches.empty() && finger == InputEvent::MOUSE;
    if (hovering || finger == primaryFinger) pointerPosition = position;

    const auto touch = std::ranges::find(touches, finger, &Touch::finger);
    if (touch == touches.end() || touch->phase == TouchPhase::Ended) return;
    // A move to the same place leaves the phase alone, but a release there must go on to set
    // Ended.
    if (phase == TouchPhase::Moved && position == touch->position) return;
    // Moves within a frame add up, each from the old position: x from 10 to 14 and then to 20
    // gives a delta of 10.
    touch->delta += position - touch->position;
    touch->position = position;
    touch->phase = phase;
}

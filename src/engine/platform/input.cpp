/*
 * Queues input events and applies them once a frame to two states: `device`, which captures do not
 * affect, and `game`, which gets only what no capture hides and answers the game's questions.
 * BeginFrame stops at the first event that `device` has no room for, so that one and those behind
 * it wait in their order.
 */
#include "engine/platform/input.h"

#include <utility>
#include <vector>

namespace {

std::vector<InputEvent> queue;
InputState device;
InputState game;
bool multiTouch = true;
// A count, so that captures may overlap: the game gets input again when the last one ends.
int captures = 0;

bool IsUnwantedFinger(const InputEvent& event) {
    return event.kind == InputEvent::Kind::Press && !multiTouch && !device.Touches().empty();
}

bool ReachesGame(const InputEvent& event) {
    // A key that went down under a capture must not reach the game by repeating once the capture is over.
    const bool strayRepeat =
        event.kind == InputEvent::Kind::KeyDown && device.KeyHeld(event.key) && !game.KeyHeld(event.key);
    return captures == 0 && !strayRepeat;
}

}  // namespace

namespace input {

std::span<const Touch> Touches() {
    return game.Touches();
}

Vec2 PointerPosition() {
    return game.PointerPosition();
}

bool PointerPressed() {
    return game.PointerPressed();
}

bool PointerHeld() {
    return game.PointerHeld();
}

bool PointerReleased() {
    return game.PointerReleased();
}

bool KeyPressed(Key key) {
    return game.KeyPressed(key);
}

bool KeyHeld(Key key) {
    return game.KeyHeld(key);
}

bool KeyReleased(Key key) {
    return game.KeyReleased(key);
}

void SetMultiTouch(bool enabled) {
    multiTouch = enabled;
}

bool MultiTouch() {
    return multiTouch;
}

const InputState& Device() {
    return device;
}

bool IsCaptured() {
    return captures > 0;
}

void Push(InputEvent event) {
    queue.push_back(std::move(event));
}

void BeginFrame() {
    device.BeginFrame();
    game.BeginFrame();
    if (IsCaptured()) game.LetGo();

    auto event = queue.begin();
    for (; event != queue.end() && device.HasRoomFor(*event); ++event) {
        // The skipped press leaves no touch behind, so this finger's later moves and release find
        // nothing to change.
        if (IsUnwantedFinger(*event)) continue;
        // The game goes first, because ReachesGame must see `device` as it was before the event.
        // Otherwise a fresh key press would already be held there and pass for a stray repeat.
        if (ReachesGame(*event)) game.Apply(*event);
        device.Apply(*event);
    }
    queue.erase(queue.begin(), event);
}

// `captures` stays as it is, since each living InputCapture will still take back its own count.
void ForgetRun() {
    queue.clear();
    device = {};
    game = {};
    multiTouch = true;
}

}  // namespace input

InputCapture::InputCapture() {
    ++captures;
}

InputCapture::~InputCapture() {
    --captures;
}

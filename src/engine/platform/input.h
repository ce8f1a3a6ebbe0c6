#pragma once

#include <span>
#include <string>

#include "engine/platform/input_state.h"

/// The player's fingers, mouse and keys as of this frame. Positions are pixels from the screen's bottom-left corner.
namespace input {

/// Every finger that is down or was lifted in this frame, oldest first. The mouse is a finger while its button is held.
std::span<const Touch> Touches();

/// The primary pointer is the mouse, or the finger that came down when no other was.
Vec2 PointerPosition();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);

/// While off, a finger that comes down beside another is ignored until it is lifted.
void SetMultiTouch(bool enabled);
bool MultiTouch();

/// All input, including what an `InputCapture` hides from the functions above.
const InputState& Device();
bool IsCaptured();

/// Queues an event for the next frame. The window and `playtest` both feed the game through this.
void Push(InputEvent event);

/// Applies the queued events. One that would hide an earlier one, such as the release of a press shorter than a frame,
/// waits for the next frame.
void BeginFrame();
/// For the game loop's shutdown: no finger or key left over, multi-touch on.
void ForgetRun();

}  // namespace input

/// Hides input from the game for as long as it exists, for something that lies over the game and reads
/// `input::Device()`. What the game sees held ends in the next frame.
class InputCapture {
public:
    InputCapture();
    ~InputCapture();
    InputCapture(const InputCapture&) = delete;
    InputCapture& operator=(const InputCapture&) = delete;
};

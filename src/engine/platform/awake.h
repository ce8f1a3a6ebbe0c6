#pragma once

/// Keeps the screen from dimming or locking, and the game going while its window is behind others, for work that the
/// player waits for without touching anything. Any thread may take or drop a hold; the system hears of it at the start
/// of the next frame, and gets back what it had when the last hold ends.
namespace awake {

/// The screen and the game are kept awake for as long as any hold lasts.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

/// Whether the system has been told to keep the screen and the game awake.
bool IsKept();

}  // namespace awake

#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

/// A touch that is cancelled, or cut short by lost focus, arrives as `Ended`.
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    /// The same from `Began` to `Ended`.
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// How far it moved in this frame.
    Vec2 delta{0};
};

enum class Key { Escape, Menu, Enter, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End };

/// One thing that the player did.
struct InputEvent {
    enum class Kind { Press, Move, Release, Scroll, KeyDown, KeyUp, Text, FocusLost };

    /// The finger that stands for the mouse.
    static constexpr int MOUSE = 0;

    static InputEvent Press(Vec2 position, int finger = MOUSE);
    static InputEvent Move(Vec2 position, int finger = MOUSE);
    static InputEvent Release(Vec2 position, int finger = MOUSE);
    static InputEvent Scroll(Vec2 notches);
    static InputEvent KeyDown(Key key);
    static InputEvent KeyUp(Key key);
    static InputEvent Text(std::string utf8);
    static InputEvent FocusLost();

    Kind kind = Kind::FocusLost;
    int finger = MOUSE;
    /// For `Scroll`, the wheel's notches.
    Vec2 position{0};
    Key key = Key::Escape;
    std::string text{};
};

/// Fingers and keys in one frame, built up from events.
class InputState {
public:
    std::span<const Touch> Touches() const { return touches; }

    Vec2 PointerPosition() const { return pointerPosition; }
    bool PointerPressed() const;
    bool PointerHeld() const;
    bool PointerReleased() const;
    /// Wheel notches turned in this frame; positive is up and to the right.
    Vec2 Scroll() const { return scroll; }

    bool KeyPressed(Key key) const { return keysPressed[Bit(key)]; }
    bool KeyHeld(Key key) const { return keysHeld[Bit(key)]; }
    bool KeyReleased(Key key) const { return keysReleased[Bit(key)]; }
    /// Pressed in this frame, or repeating because it is held.
    bool KeyTyped(Key key) const { return keysTyped[Bit(key)]; }
    /// UTF-8 typed in this frame. A frame never has both this and a typed key, so their order cannot be mixed up.
    const std::string& TypedText() const { return typedText; }

    /// Forgets what lasts for one frame only.
    void BeginFrame();
    /// Whether the event fits in this frame without hiding an earlier one.
    bool HasRoomFor(const InputEvent& event) const;
    void Apply(const InputEvent& event);
    /// Ends every touch. Held keys are forgotten without a release, since a release can be a command.
    void LetGo();

private:
    using Keys = std::bitset<static_cast<size_t>(Key::End) + 1>;

    static size_t Bit(Key key) { return static_cast<size_t>(key); }
    const Touch* Find(int finger) const;
    const Touch* Primary() const;
    void Press(int finger, Vec2 position);
    void Move(int finger, Vec2 position, TouchPhase phase);

    std::vector<Touch> touches;
    std::optional<int> primaryFinger;
    Vec2 pointerPosition{0};
    Vec2 scroll{0};
    Keys keysPressed;
    Keys keysHeld;
    Keys keysReleased;
    Keys keysTyped;
    std::string typedText;
};

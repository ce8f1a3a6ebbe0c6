/*
 * Pushes raw events into the input queue, runs frames one at a time, and checks what the game is
 * told in each. A frame need not take the whole queue: events that would hide one another are
 * spread over later frames, so several tests push everything first and then step through it. The
 * game's view lies in the free functions, while the device's view also shows what a capture
 * withholds.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/names.h"
#include "support/engine_test.h"

/// The engine's shutdown lets go of whatever fingers a test left down.
class Input : public EngineTest {};

namespace {

/// Runs a frame of input, and spells the game's touches as "finger:phase".
std::string NextTouches() {
    input::BeginFrame();
    std::string text;
    for (const Touch& touch : input::Touches()) {
        text += (text.empty() ? "" : " ") + std::to_string(touch.finger) + ":" + NameOf(touch.phase);
    }
    return text;
}

TEST_F(Input, APressShorterThanAFrameIsSeenWhereItHappened) {
    input::Push(InputEvent::Press({10, 20}));
    input::Push(InputEvent::Move({15, 20}));
    input::Push(InputEvent::Release({18, 24}));
    input::Push(InputEvent::Press({300, 300}));

    EXPECT_EQ(NextTouches(), "0:Began");
    EXPECT_TRUE(input::PointerPressed() && input::PointerHeld());
    EXPECT_EQ(input::PointerPosition(), Vec2(10, 20));

    EXPECT_EQ(NextTouches(), "0:Ended");
    EXPECT_TRUE(input::PointerReleased() && !input::PointerHeld());
    // The delta also covers the move that had no frame of its own: (18, 24) - (10, 20) = (8, 4).
    EXPECT_EQ(input::Touches()[0].delta, Vec2(8, 4));

    EXPECT_EQ(NextTouches(), "0:Began");
    EXPECT_EQ(NextTouches(), "0:Stationary");
    EXPECT_EQ(input::PointerPosition(), Vec2(300, 300));
}

TEST_F(Input, ASecondFingerNeverMovesThePointer) {
    input::Push(InputEvent::Press({1, 1}, 1));
    input::Push(InputEvent::Press({2, 2}, 2));
    EXPECT_EQ(NextTouches(), "1:Began 2:Began");

    input::Push(InputEvent::Move({50, 50}, 2));
    EXPECT_EQ(NextTouches(), "1:Stationary 2:Moved");
    EXPECT_EQ(input::PointerPosition(), Vec2(1, 1));
}

TEST_F(Input, WithoutMultiTouchAPalmBesideTheFingerIsIgnoredUntilItLifts) {
    input::SetMultiTouch(false);
    input::Push(InputEvent::Press({1, 1}, 1));
    input::Push(InputEvent::Press({2, 2}, 2));
    EXPECT_EQ(NextTouches(), "1:Began");

    input::Push(InputEvent::Release({1, 1}, 1));
    input::Push(InputEvent::Move({3, 3}, 2));
    // Finger 2 stays down and is still ignored, while finger 3 is a new press and counts, one
    // frame after finger 1 has ended.
    input::Push(InputEvent::Press({4, 4}, 3));
    EXPECT_EQ(NextTouches(), "1:Ended");
    EXPECT_EQ(NextTouches(), "3:Began");
}

TEST_F(Input, LostFocusEndsTouchesButIsNoKeyRelease) {
    input::Push(InputEvent::Press({1, 1}));
    input::Push(InputEvent::KeyDown(Key::Menu));
    input::Push(InputEvent::FocusLost());
    EXPECT_EQ(NextTouches(), "0:Began");
    EXPECT_EQ(NextTouches(), "0:Ended");
    EXPECT_FALSE(input::KeyHeld(Key::Menu) || input::KeyReleased(Key::Menu));
}

TEST_F(Input, TypingKeepsItsOrderAndARepeatIsNoNewPress) {
    input::Push(InputEvent::Text("a"));
    input::Push(InputEvent::Text("b"));
    input::Push(InputEvent::KeyDown(Key::Backspace));
    input::Push(InputEvent::KeyDown(Key::Backspace));
    input::Push(InputEvent::Text("c"));

    std::string seen;
    int presses = 0;
    for (int frame = 0; frame < 5; ++frame) {
        input::BeginFrame();
        // Within a frame the "<" is added before the text, so the expected string fails if a
        // Backspace shares a frame with a letter typed before it.
        if (input::Device().KeyTyped(Key::Backspace)) seen += "<";
        seen += input::Device().TypedText();
        presses += input::KeyPressed(Key::Backspace);
    }
    EXPECT_EQ(seen, "ab<<c");
    EXPECT_EQ(presses, 1);
}

TEST_F(Input, WhatBeganUnderACaptureNeverReachesTheGame) {
    input::Push(InputEvent::Press({1, 1}, 1));
    EXPECT_EQ(NextTouches(), "1:Began");

    std::optional<InputCapture> capture(std::in_place);
    input::Push(InputEvent::Press({2, 2}, 2));
    input::Push(InputEvent::KeyDown(Key::Escape));
    // Finger 1 is still down on the device, but the capture ends it for the game.
    EXPECT_EQ(NextTouches(), "1:Ended");
    EXPECT_FALSE(input::KeyPressed(Key::Escape));
    EXPECT_EQ(input::Device().Touches().size(), 2);
    EXPECT_TRUE(input::Device().KeyPressed(Key::Escape));

    capture.reset();
    // Finger 2 and Escape went down under the capture, so their later events stay hidden even
    // though it is gone.
    input::Push(InputEvent::Release({2, 2}, 2));
    input::Push(InputEvent::KeyDown(Key::Escape));
    EXPECT_EQ(NextTouches(), "");
    EXPECT_FALSE(input::KeyPressed(Key::Escape));
}

}  // namespace

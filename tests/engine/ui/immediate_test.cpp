/*
 * Draws a box and a button from a listener of the immediate interface's pass and checks the
 * pixels, the clicks and what the game sees of the pointer. The flags shown and throws steer that
 * listener from the tests, and clicks sums what the button returns. Interface points count from
 * the top-left, while images and input count from the bottom, so the helpers turn them over. A
 * changed flag shows its effect after the next frame has run.
 */
#include "engine/ui/immediate.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/render.h"
#include "support/engine_test.h"

namespace {

constexpr Color TEAL{0, 0.5f, 0.5f, 1};

/// Draws a teal box with one button at the top-left of the screen while `shown`.
class Overlay : public EngineTest {
protected:
    Overlay() {
        immediate::Pass().Add(owner, [this] {
            if (!shown) return;
            if (throws) {
                // The area is opened and never closed, so the exception leaves the pass in the
                // middle of its nesting.
                immediate::BeginArea({0, 0, 50, 50}, {});
                throw std::runtime_error("halfway");
            }
            immediate::BeginArea({10, 10, 200, 100}, {.background = TEAL, .padding = 8});
            clicks += immediate::Button("Press", {120, 50});
            immediate::EndArea();
        });
    }

    /// A screen pixel, counted from the top-left as the interface counts.
    static Pixel At(const Image& shot, float x, float y) {
        // Interface units grow above a height of 720 and never shrink below one pixel. At 1080 the
        // scale is 1.5, so the point (12, 12) is read from column 18, 18 rows below the top one.
        const float scale = std::max(1.0f, shot.height / 720.0f);
        return shot.At(static_cast<int>(x * scale), shot.height - 1 - static_cast<int>(y * scale));
    }
    static void Tap(Vec2 topLeftPoint) {
        const Vec2 point{topLeftPoint.x, screen::Height() - topLeftPoint.y};
        input::Push(InputEvent::Press(point));
        // Frames run between press and release so that the pass can see the button held before it
        // is let go.
        RunFrames(3);
        input::Push(InputEvent::Release(point));
        RunFrames(2);
    }

    Object owner;
    bool shown = true;
    bool throws = false;
    int clicks = 0;
};

TEST_F(Overlay, DrawsFromTheTopLeftAndGrowsWithATallScreen) {
    for (const Vec2i& size : {Vec2i(1280, 720), Vec2i(1920, 1080)}) {
        screen::Resize(size.x, size.y);
        RunFrames();
        const Image shot = render::Screenshot();
        // The box covers 10 to 210 across and 10 to 110 down. The first two points lie just inside
        // opposite corners and the third just outside.
        EXPECT_EQ(At(shot, 12, 12), Pixel::From(TEAL)) << size.y;
        EXPECT_EQ(At(shot, 205, 105), Pixel::From(TEAL)) << size.y;
        EXPECT_NE(At(shot, 215, 115), Pixel::From(TEAL)) << size.y;
        EXPECT_NE(At(shot, 60, 40), Pixel::From(TEAL)) << "the button is drawn over the box";
    }
}

TEST_F(Overlay, AButtonTakesEachTapOnceAndTheGameSeesNothingWhileItShows) {
    RunFrames();
    Tap({70, 45});
    Tap({70, 45});
    Tap({300, 300});
    EXPECT_EQ(clicks, 2);
    // This point is far from the box, yet the overlay keeps the press from the game as long as it
    // draws anything.
    input::Push(InputEvent::Press({600, 300}));
    RunFrames();
    EXPECT_FALSE(input::PointerHeld()) << "covered, though not by the box";
    input::Push(InputEvent::Release({600, 300}));

    shown = false;
    RunFrames(2);
    input::Push(InputEvent::Press({600, 300}));
    RunFrames();
    EXPECT_TRUE(input::PointerHeld());
    // Row 700 from the bottom is within the box's former place at the top of the screen, so black
    // here means that the box is gone.
    EXPECT_EQ(render::Screenshot().At(20, 700), Pixel::From(Color::Black())) << "nothing is left drawn";
}

TEST_F(Overlay, AListenerThatFailsMidwayLeavesTheNextPassWhole) {
    throws = true;
    expectedExceptions = 1;
    RunFrames();
    EXPECT_THAT(Logged(LogLevel::Error), testing::Contains(testing::HasSubstr("left unfinished")));
    // The area left open by the failed pass must not carry over: the box has to appear at its
    // usual place in the very next frame.
    throws = false;
    RunFrames();
    EXPECT_EQ(At(render::Screenshot(), 12, 12), Pixel::From(TEAL));
}

}  // namespace

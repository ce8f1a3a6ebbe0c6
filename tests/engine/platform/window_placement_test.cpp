/*
 * Keeps a placement, reads it back equal, then overwrites its file with damaged text and expects
 * none.
 */
#include "engine/platform/window_placement.h"

#include "engine/core/folders.h"
#include "support/engine_test.h"

namespace {

using WindowPlacements = EngineTest;

TEST_F(WindowPlacements, AreKeptWholeAndADamagedOneIsNone) {
    EXPECT_FALSE(window_placement::Kept());
    const WindowPlacement placement{.x = -20, .y = 40, .width = 900, .height = 600, .fullscreen = true};
    window_placement::Keep(placement);
    EXPECT_EQ(window_placement::Kept(), placement);

    // In turn: empty, cut off, not an object, no fullscreen, a width that is text and one that is
    // not whole.
    for (const char* damaged : {"", "{\"x\": 1", "[1, 2]", R"({"x": 1, "y": 2, "width": 3, "height": 4})",
                                R"({"x": 1, "y": 2, "width": "3", "height": 4, "fullscreen": false})",
                                R"({"x": 1, "y": 2, "width": 3.5, "height": 4, "fullscreen": false})"}) {
        SCOPED_TRACE(damaged);
        files::Write(folders::Data() / "window.json", damaged);
        EXPECT_FALSE(window_placement::Kept());
    }
}

}  // namespace

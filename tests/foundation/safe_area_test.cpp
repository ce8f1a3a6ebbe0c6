/*
 * Puts a stretched panel with a safe area through four screen sizes and compares its rectangle
 * with the expected one, then gives the same component to a node without a rectangle and expects
 * that node to be gone and an error logged. Frames have to run between a change and its check,
 * because the component reacts while frames run.
 */
#include "foundation/layout/safe_area.h"

#include "engine/platform/screen.h"
#include "engine/ui/ui_rect.h"
#include "foundation/register.h"
#include "support/engine_test.h"

namespace {

class SafeAreas : public EngineTest {
protected:
    SafeAreas() { RegisterFoundation(); }
};

TEST_F(SafeAreas, APanelKeepsClearOfBothEndsOfALongScreenAndFollowsItsTurns) {
    Node& canvas = Make(R"({"components": {"Canvas": {}},
                            "children": [{"components": {"UiRect": {"anchor": "Stretch"}, "SafeArea": {}}}]})");
    const std::pair<Vec2i, Rect> CASES[] = {
        {{2436, 1125}, {100, 0, 2236, 1125}},
        {{1125, 2436}, {0, 100, 1125, 2236}},
        {{1900, 1000}, {0, 0, 1900, 1000}},
        {{2048, 1536}, {0, 0, 2048, 1536}},
    };
    for (const auto& [size, expected] : CASES) {
        screen::Resize(size.x, size.y);
        RunFrames(3);
        const Rect area = canvas.Child(0).Require<UiRect>().ScreenRect();
        EXPECT_LT(glm::distance(area.Min(), expected.Min()) + glm::distance(area.Max(), expected.Max()), 0.1) << size.x;
    }
    // The starting screen logs once and the four new sizes once each: 5 messages from 12 frames.
    EXPECT_EQ(Logged(LogLevel::Info).size(), 1 + std::size(CASES)) << "once for each change, not each frame";
}

TEST_F(SafeAreas, ANodeWithNoRectangleIsReportedAndRemoved) {
    const Ref<Node> bare = Make(R"({"name": "Bare", "components": {"SafeArea": {}}})");
    RunFrames(2);
    EXPECT_FALSE(bare);
    EXPECT_THAT(Logged(LogLevel::Error), testing::ElementsAre(testing::EndsWith("Bare")));
}

}  // namespace

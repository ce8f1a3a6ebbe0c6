/*
 * Plays two prepared clips on a small node tree and checks what they write to positions, colours,
 * alpha and activity, and which calls they make. Each call flips the root's toggle, whose listener
 * counts it, while a second listener counts the clips that finish. The tests start a clip, run
 * time forward and compare the values and both counters.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/tween/clip_animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/toggle.h"
#include "support/engine_test.h"

namespace {

/// The clips of tests/content/clips/test, whose calls flip a toggle.
class Clips : public EngineTest {
protected:
    Clips() {
        UsePackage("test-package");
        Node& root = Make(R"({
            "components": {"ClipAnimator": {"clips": ["test/Blink", "test/Spin"]}, "CanvasGroup": {}, "Toggle": {}},
            "children": [{"name": "Lamp", "position": [0, 0, 7], "components": {"SpriteRenderer": {}}}]})");
        animator = root.Get<ClipAnimator>();
        lamp = root.Find("Lamp");
        root.Get<Toggle>()->changed.Add(root, [this](bool) { ++calls; });
        animator->finished.Add(root, [this] { ++endings; });
    }

    Ref<ClipAnimator> animator;
    Ref<Node> lamp;
    int calls = 0;
    int endings = 0;
};

TEST_F(Clips, AClipBlendsItsKeysAndStaysAtItsEnd) {
    animator->Play("Blink");
    RunSeconds(0.25);
    // A quarter of the way to (4, 2) is (1, 0.5), and the depth of 7 comes from the lamp's own
    // position, which the clip has to leave alone.
    EXPECT_NEAR(glm::distance(lamp->LocalPosition(), Vec3(1, 0.5f, 7)), 0, 1e-3);
    EXPECT_NEAR(lamp->Get<SpriteRenderer>()->color.a, 0.75, 1e-3);
    EXPECT_NEAR(animator->Owner().Get<CanvasGroup>()->alpha, 0.75, 1e-3);
    EXPECT_EQ(calls, 0);
    RunSeconds(2);
    EXPECT_EQ(lamp->LocalPosition(), Vec3(4, 2, 7));
    EXPECT_FALSE(lamp->IsActive());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(endings, 1);

    // The clip had switched the lamp off at its end. Playing it again applies the first keys at
    // once, so the lamp is active before another frame runs.
    animator->Play("Blink");
    EXPECT_TRUE(lamp->IsActive());
}

TEST_F(Clips, ALoopMissesNoCallAtAnySpeed) {
    animator->Play("Spin");
    // One frame of 1/60 s at this speed covers 1.1 s of the clip. Calls passed within such a jump
    // must each be made, and a looping clip reports no ending.
    animator->speed = 66;
    RunFrames();
    EXPECT_EQ(calls, 5);
    EXPECT_NEAR(lamp->LocalAngle(), 72, 0.1);
    EXPECT_EQ(endings, 0);
}

TEST_F(Clips, ACallMayChangeTheClipAndANodeMayGo) {
    animator->Owner().Get<Toggle>()->changed.Add(*animator, [this](bool) {
        // The fixture's listener was added earlier and has counted already, so this is true at the
        // first flip. Spin gives way to Blink from inside its own call, Blink adds the second call
        // and the one ending, and it has to cope with its lamp being gone.
        if (calls == 1) animator->Play("Blink");
        if (lamp) lamp->Destroy();
    });
    animator->Play("Spin");
    RunSeconds(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(endings, 1);
    animator->Play("Wink");
    EXPECT_THAT(Logged(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("Wink")));
}

}  // namespace

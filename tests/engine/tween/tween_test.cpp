/*
 * Starts tweens on one node and lets another node listen, so that the target can be destroyed
 * while the listener lives on. Callbacks append letters to a shared string, which shows both
 * whether they ran and in what order. The tests check values at chosen moments for delays,
 * killing, completing, time scale, looping sequences and overlapping punches. Slides are linear,
 * so that a position follows directly from the time elapsed.
 */
#include "engine/tween/tween.h"

#include "engine/core/frame.h"
#include "support/engine_test.h"

namespace {

class Tweens : public EngineTest {
protected:
    Tween SlideTo(float x, float seconds) {
        return tween::LocalMoveTo(node, {x, 0, 0}, seconds).WithEase(Ease::Linear);
    }
    float X() const { return node.LocalPosition().x; }
    std::function<void()> Noting(char letter) {
        return [this, letter] { notes += letter; };
    }

    Node& node = Node::Create("Target");
    Node& listener = Node::Create("Listener");
    std::string notes;
};

TEST_F(Tweens, TheyCoexistRunOnInactiveNodesAndEndExactly) {
    node.SetActive(false);
    SlideTo(4, 1).OnComplete(listener, Noting('m'));
    // This elastic ease overshoots on its way, yet the scale must equal 0.3 exactly once the half
    // second is over. It ends before the slide, hence the order "sm".
    tween::ScaleTo(node, 0.3f, 0.5f).WithEase(Ease::OutElastic).OnComplete(listener, Noting('s'));
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 2, 1e-3);
    EXPECT_EQ(node.LocalScale(), Vec3(0.3f));
    RunSeconds(0.5);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(notes, "sm");
    EXPECT_FALSE(tween::IsTweening(node));
}

TEST_F(Tweens, TheStartValueIsReadWhenTheDelayEnds) {
    SlideTo(20, 1).WithDelay(1);
    RunSeconds(0.5);
    // Moved during the delay. The slide then runs from 10 to 20 and is half done after 1.5 s,
    // which gives 15; a start value read at creation would give 10.
    node.SetLocalPosition({10, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(X(), 15, 1e-3);
}

TEST_F(Tweens, OneEndsSilentlyWithItsTargetAndFreesWhoeverWaits) {
    const auto wait = [](Tween tween, std::string& notes) -> Routine {
        co_await tween;
        notes += 'w';
    };
    // Destroying the target skips the completion callback, so no 'c' is noted, but the routine
    // waiting on the tween still resumes and notes 'w'.
    listener.Add<Component>().StartRoutine(wait(SlideTo(1, 1).OnComplete(listener, Noting('c')), notes));
    RunSeconds(0.5);
    EXPECT_EQ(notes, "");
    node.Destroy();
    RunSeconds(1);
    EXPECT_EQ(notes, "w");
}

TEST_F(Tweens, KillingStopsAndCompletingJumps) {
    SlideTo(4, 1).WithId("slide").OnComplete(listener, Noting('k'));
    RunSeconds(0.25);
    tween::KillId("slide");
    RunSeconds(1);
    EXPECT_NEAR(X(), 1, 1e-3);

    // Completing skips the five seconds of delay and runs this callback at once. The callback
    // kills the node's tweens and starts another while the completion is still under way, and that
    // new slide must survive: X is 4 now and 8 a second later.
    SlideTo(4, 1).WithDelay(5).OnComplete(listener, [this] {
        tween::Kill(node);
        SlideTo(8, 1);
    });
    tween::Complete(node);
    EXPECT_EQ(X(), 4);
    RunSeconds(1);
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(notes, "");
}

TEST_F(Tweens, OnlyUnscaledOnesRunWhileTimeStands) {
    frame::SetTimeScale(0);
    SlideTo(4, 1);
    tween::ScaleTo(node, 2, 1).Unscaled();
    RunSeconds(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(node.LocalScale().x, 2);
}

TEST_F(Tweens, ASequenceLoopsWithItsRestsAndCalls) {
    struct Case {
        LoopMode mode;
        std::vector<float> everyHalfSecond;
        std::string notes;
    };
    // One round takes 2 s: a second to reach 2, a rest of 0.5 s, then 0.5 s to reach 6. Restart
    // shows 0 at the 2 s mark because the second round has already begun. Yoyo runs the same steps
    // backwards from 6 and makes the call on the way forward alone, hence one 'c' instead of two.
    for (const Case& each : {Case{LoopMode::Restart, {1, 2, 2, 0, 1, 2, 2, 6}, "cc!"},
                             Case{LoopMode::Yoyo, {1, 2, 2, 6, 2, 2, 1, 0}, "c!"}}) {
        node.SetLocalPosition(Vec3(0));
        notes.clear();
        const TweenSequence chain = tween::Chain(node).Then(SlideTo(2, 1)).Call(listener, Noting('c')).Rest(0.5f);
        chain.Then(SlideTo(6, 0.5f)).WithLoops(2, each.mode).OnComplete(listener, Noting('!'));
        for (const float expected : each.everyHalfSecond) {
            RunSeconds(0.5);
            EXPECT_NEAR(X(), expected, 1e-3);
        }
        EXPECT_EQ(notes, each.notes);
    }
}

TEST_F(Tweens, PunchesAndShakesLeaveNoTraceHoweverOftenAChildTaps) {
    node.SetLocalPosition({3, 0, 0});
    node.SetLocalScale(2);
    for (int tap = 0; tap < 12; ++tap) {
        // Taps come every 5 frames while an effect lasts 24, so several overlap, and some are
        // killed midway. The node must still return to its own scale and position, not to a
        // displaced value picked up from a running effect.
        if (tap % 4 == 0) tween::Kill(node);
        tap % 3 == 0 ? tween::ShakeScale(node, {}, 0.4f) : tween::PunchScale(node, 0.3f, 0.4f);
        tween::ShakePosition(node, {}, 0.4f);
        RunFrames(5);
        EXPECT_NE(node.LocalScale(), Vec3(2));
    }
    RunSeconds(0.5);
    EXPECT_EQ(node.LocalScale(), Vec3(2));
    EXPECT_EQ(node.LocalPosition(), Vec3(3, 0, 0));

    tween::PunchScale(node, 0.3f, 0.4f);
    RunFrames(5);
    tween::Kill(node);
    // A scale set after the kill becomes the new resting value. The next punch has to come back to
    // 5 and not to the 2 remembered from earlier punches.
    node.SetLocalScale(5);
    tween::PunchScale(node, 0.3f, 0.4f);
    RunSeconds(0.5);
    EXPECT_EQ(node.LocalScale(), Vec3(5));
}

}  // namespace

/*
 * Starts coroutines on a component and steps the engine frame by frame to see when they advance
 * and when they end. The fixture's routines and the lambdas report through the shared steps list,
 * or through a counter whose use count tells whether a coroutine's frame has been freed. The cases
 * cover nesting, stopping by several routes, exceptions, scaled against real time, and delayed
 * calls. The frame counts rely on a test second being 60 frames long.
 */
#include "engine/core/frame.h"
#include "support/engine_test.h"

using testing::ElementsAre;

class Routines : public EngineTest {
protected:
    Routine Inner() {
        steps.push_back("inner");
        co_await Seconds(1);
        steps.push_back("inner done");
    }

    Routine Outer() {
        co_await Inner();
        steps.push_back("outer done");
    }

    // Waits before it counts, so starting it leaves the counter at 0 and two frames bring it to 2.
    // The pointer is taken by value, so the suspended coroutine holds its own reference until its
    // frame is destroyed.
    Routine Count(std::shared_ptr<int> counter) {
        for (;; ++*counter) co_await NextFrame();
    }

    Component& owner = Node::Create("owner").Add<Component>();
    std::vector<std::string> steps;
};

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndNest) {
    const RoutineHandle handle = owner.StartRoutine(Outer());
    // The one-second wait is still pending after 59 frames and ends in the 60th, in which both the
    // inner and the outer routine finish.
    RunFrames(59);
    EXPECT_THAT(steps, ElementsAre("inner"));
    EXPECT_TRUE(handle.IsRunning());
    RunFrames();
    EXPECT_THAT(steps, ElementsAre("inner", "inner done", "outer done"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, EndWithTheirOwnerAndFreeTheirLocals) {
    const std::function<void(Component&, RoutineHandle)> endings[] = {
        [](Component&, RoutineHandle handle) { handle.Stop(); },
        [](Component& component, RoutineHandle) { component.StopRoutines(); },
        [](Component& component, RoutineHandle) { component.Destroy(); },
        [](Component& component, RoutineHandle) { component.Owner().Parent()->Destroy(); },
        [](Component& component, RoutineHandle) {
            // Switching off and on again within one frame must still end the routine, though the
            // parent is active once more by the next frame.
            component.Owner().Parent()->SetActive(false);
            component.Owner().Parent()->SetActive(true);
        },
    };
    for (const auto& end : endings) {
        auto& component = Node::Create("child", &Node::Create("parent")).Add<Component>();
        const auto counter = std::make_shared<int>(0);
        const RoutineHandle handle = component.StartRoutine(Count(counter));
        RunFrames(2);
        EXPECT_EQ(*counter, 2);
        end(component, handle);
        RunFrames(5);
        // One more step after the ending is tolerated, but five frames of counting would have
        // reached 7.
        EXPECT_LE(*counter, 3);
        EXPECT_EQ(counter.use_count(), 1);
    }
}

TEST_F(Routines, AFaultInANestedRoutineEndsItsCallerToo) {
    const auto faulty = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("oops");
    };
    // The coroutine reads its captures through this closure, so the closure has to be a named
    // local that outlives the frames run below.
    const auto caller = [&]() -> Routine {
        co_await faulty();
        steps.push_back("went on");
    };
    owner.StartRoutine(caller());
    RunFrames(3);
    expectedExceptions = 1;
    EXPECT_TRUE(steps.empty());
}

TEST_F(Routines, RealSecondsPassWhileGameTimeStandsStill) {
    const auto wait = [&](Wait reason, const char* name) -> Routine {
        co_await reason;
        steps.push_back(name);
    };
    frame::SetTimeScale(0);
    owner.StartRoutine(wait(Seconds(0.5f), "game"));
    owner.StartRoutine(wait(RealSeconds(0.5f), "real"));
    RunSeconds(1);
    EXPECT_THAT(steps, ElementsAre("real"));
}

TEST_F(Routines, DelayedCallsOutlastDeactivationButNotTheirOwner) {
    owner.After(0.5f, [&] {
        steps.push_back("first");
        owner.Destroy();
    });
    // Due 0.1 s after the first call has destroyed the owner, so it must not run although the
    // node's deactivation alone would not have stopped it.
    owner.After(0.6f, [&] { steps.push_back("second"); });
    owner.Owner().SetActive(false);
    RunSeconds(1);
    EXPECT_THAT(steps, ElementsAre("first"));
}

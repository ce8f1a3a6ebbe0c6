/*
 * Steps a rig's tracks by chosen amounts of time and checks which events are told, which entry
 * plays and where the body stands. Handlers added by the fixture write events and completions into
 * one list, in the order they come. Many expected numbers rest on the slide animation, which lasts
 * one second and takes the body from 0 to 100 pixels, and on left and right, which hold it at -100
 * and 100.
 */
#include "engine/rig/puppet.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RigTracks : public Puppet {
protected:
    RigTracks() {
        rig->onEvent.Add([this](const RigEntry&, const std::string& name) { heard.push_back(name); });
        rig->onComplete.Add([this](const RigEntry& entry) { heard.push_back(std::string(entry.Name()) + " done"); });
    }

    // Hands the list over and empties it, so the next call gives just what came since.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    // Needs an entry on track 0, as Current gives null for a cleared track.
    std::string_view Playing() const { return rig->Current(0)->Name(); }
    /// In the figure's pixels.
    float BodyX() const { return rig->BonePosition("body").x * PIXELS_PER_UNIT; }

    std::vector<std::string> heard;
};

TEST_F(RigTracks, EventsAndCompletionFireOnceEachLoopWhateverTheStep) {
    // Powers of two, so the steps add up to exactly 2 seconds without rounding. At that moment the
    // second loop is done and the third has not yet told its "begin".
    for (const int steps : {1, 2, 8, 64}) {
        rig->Play(0, "slide", true);
        for (int step = 0; step < steps; ++step) rig->Advance(2.f / static_cast<float>(steps));
        EXPECT_THAT(Heard(), ElementsAre("begin", "half", "end", "slide done", "begin", "half", "end", "slide done"))
            << steps;
    }
}

TEST_F(RigTracks, AnEntryThatDoesNotLoopCompletesOnceAndHoldsItsLastPose) {
    const auto entry = rig->Play(0, "slide", false);
    RunSeconds(0.9);
    EXPECT_FALSE(entry->IsComplete());
    RunSeconds(2);
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_THAT(Heard(), ElementsAre("begin", "half", "end", "slide done"));
    EXPECT_NEAR(BodyX(), 100, 0.01);
}

TEST_F(RigTracks, AQueuedEntryStartsAtTheRightMoment) {
    struct Case {
        bool loop;
        float playedBefore;
        float delay;
        float start;
    };
    // The start is counted from when slide began. A delay of zero or less waits for the end of
    // slide or of its current loop: played for 2.25, a loop ends at 3. If slide is already over,
    // as at 1.5, the next entry starts at once. A positive delay counts from slide's own start and
    // may cut a loop short, as at 0.5.
    for (const auto [loop, playedBefore, delay, start] : {Case{false, 0, 0, 1},
                                                          {false, 0.25f, -3, 1},
                                                          {false, 1.5f, 0, 1.5f},
                                                          {true, 2.25f, 0, 3},
                                                          {true, 0.25f, 0.5f, 0.5f},
                                                          {true, 0.25f, 2.5f, 2.5f},
                                                          {false, 0, 4, 4}}) {
        rig->Play(0, "slide", loop);
        rig->Advance(playedBefore);
        const auto next = rig->Queue(0, "left", false, delay);
        rig->Advance(5 - playedBefore);
        EXPECT_NEAR(next->Time(), 5 - start, 1e-4) << "after " << playedBefore << ", delay " << delay;
    }
}

TEST_F(RigTracks, ALoopEndsCleanlyBeforeTheQueueAndPlayingDropsTheQueue) {
    rig->Play(0, "slide", true);
    rig->Queue(0, "right", false);
    rig->Queue(0, "left", true);
    // One step crosses three entries: slide ends at 1, right completes within the remaining 0.6,
    // and left takes over.
    rig->Advance(1.6f);
    EXPECT_THAT(Heard(), ElementsAre("begin", "half", "end", "slide done", "right done"));
    EXPECT_EQ(Playing(), "left");

    rig->Queue(0, "raise", true);
    rig->Play(0, "right", false);
    rig->Advance(5);
    EXPECT_EQ(Playing(), "right");
}

TEST_F(RigTracks, AReplacedEntryFreezesAndNeverCompletes) {
    const auto replaced = rig->Play(0, "slide", false);
    rig->Advance(0.95f);
    Heard();
    rig->PlayEmpty(0, 0.5f);
    // Had the replaced entry run on while it was mixed out, it would have passed 1 second here and
    // told "end" and "slide done".
    rig->Advance(0.25f);
    rig->Advance(1);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_NEAR(BodyX(), 0, 0.01);

    // The entry can still be read after its rig is gone, because the test holds a share of it.
    rig->Owner().Destroy();
    RunFrames();
    EXPECT_EQ(replaced->Name(), "slide");
    EXPECT_FLOAT_EQ(replaced->Time(), 0.95f);
    EXPECT_FALSE(replaced->IsComplete());
}

TEST_F(RigTracks, TimeScalesMultiplyAndAPausedEntryHoldsUpItsQueue) {
    const auto entry = rig->Play(0, "slide", false);
    rig->Queue(0, "left", false);
    rig->timeScale = 0.5f;
    entry->timeScale = 3;
    rig->Advance(0.2f);
    // 0.2 seconds at scales 0.5 and 3 are 0.3 seconds of slide, hence 30 pixels.
    EXPECT_NEAR(BodyX(), 30, 0.01);
    entry->timeScale = 0;
    rig->Advance(10);
    EXPECT_EQ(Playing(), "slide");
    EXPECT_NEAR(BodyX(), 30, 0.01);
}

TEST_F(RigTracks, AHigherTrackTakesOverOnlyWhatItKeys) {
    rig->Play(0, "left", true);
    rig->Play(1, "blink", false);
    EXPECT_NEAR(BodyX(), -100, 0.01);
    EXPECT_EQ(rig->Attachment("eye"), "eye-open");
    rig->Play(2, "right", true);
    rig->Play(3, "nudge", true);
    rig->Advance(0.6f);
    // Right replaces the -100 of left, and nudge adds 10 on top. With right cleared the same 10 is
    // added to -100, giving -90.
    EXPECT_NEAR(BodyX(), 110, 0.01);
    EXPECT_EQ(rig->Attachment("eye"), "eye-shut");

    rig->ClearTrack(1);
    rig->ClearTrack(2);
    rig->Advance(1);
    EXPECT_NEAR(BodyX(), -90, 0.01);
    EXPECT_EQ(rig->Attachment("eye"), "eye-open");
}

TEST_F(RigTracks, NoWayOfChangingAnimationMakesTheFigureJump) {
    const auto reset = [this] {
        rig->ClearTrack(0);
        rig->ResetToSetupPose();
        rig->Advance(FRAME);
        rig->QueueEmpty(0, 0);
    };
    const std::vector<std::pair<std::function<void()>, float>> changes = {
        {[&] { rig->Play(0, "right", true); }, 100},
        {[&] { rig->Queue(0, "right", true); }, 100},
        {reset, 0},
        {[&] { reset(), rig->Play(0, "right", true); }, 100},
        {[&] { reset(), rig->Queue(0, "right", true); }, 100},
        {[&] { rig->Play(0, "right", true), RunFrames(), rig->Play(0, "raise", true); }, 0},
    };
    for (size_t index = 0; index < changes.size(); ++index) {
        rig->Play(0, "left", true);
        RunSeconds(0.5);
        float last = BodyX();
        changes[index].first();
        for (int frame = 0; frame < 60; ++frame, RunFrames()) {
            const float x = BodyX();
            // The value before the change is the first one compared, so the change itself is
            // covered. Going from -100 straight to 0 or 100 would break the limit of 45.
            ASSERT_NEAR(x, std::exchange(last, x), 45) << "change " << index << ", frame " << frame;
        }
        EXPECT_NEAR(last, changes[index].second, 0.01) << "change " << index;
    }
}

TEST_F(RigTracks, AFinishedSomersaultDoesNotUnwind) {
    rig->Play(0, "spin", false);
    rig->Advance(1);
    rig->Play(0, "blink", true);
    rig->Advance(0.06f);
    // The hand is back where the spin began. Mixing the angle back through the turn would carry it
    // away from 0.8.
    EXPECT_NEAR(rig->BonePosition("hand").x, 0.8, 0.01);
}

// The handler clears the running track and advances the rig from within Advance. The fixture's
// handler was added first, so "right done" is heard before "begin".
TEST_F(RigTracks, AHandlerMayResetAndReplayTheTrackThatCalledIt) {
    rig->onComplete.Add([this](const RigEntry& entry) {
        if (entry.Name() != "right") return;
        rig->ClearTrack(0);
        rig->Play(7, "slide", false);
        rig->Advance(0.1f);
    });
    rig->Play(0, "right", true);
    rig->Advance(0.6f);
    EXPECT_THAT(Heard(), ElementsAre("right done", "begin"));
    EXPECT_EQ(rig->Current(0), nullptr);
}

}  // namespace

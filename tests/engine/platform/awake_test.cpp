/*
 * Follows two holds taken and dropped on different threads and checks, after a frame is run each
 * time, that the system stays awake while at least one of them is left.
 */
#include "engine/platform/awake.h"

#include <thread>

#include "support/engine_test.h"

namespace {

using Awake = EngineTest;

TEST_F(Awake, HoldsFromAnyThreadKeepItAwakeFromTheNextFrameUntilTheLastEnds) {
    std::optional<awake::Hold> first;
    std::optional<awake::Hold> second;
    std::thread([&] { first.emplace(); }).join();
    EXPECT_FALSE(awake::IsKept()) << "the system hears of it in the next frame";
    RunFrames();
    EXPECT_TRUE(awake::IsKept());

    second.emplace();
    std::thread([&] { first.reset(); }).join();
    RunFrames();
    EXPECT_TRUE(awake::IsKept());
    second.reset();
    RunFrames();
    EXPECT_FALSE(awake::IsKept());
}

}  // namespace

/*
 * Drives the state machine by hand, one Update at a time, to show which update a change of state
 * uses up, and then runs a routine executor through a real scene load.
 */
#include "foundation/flow/lite_sm.h"
#include "foundation/flow/routine_executor.h"
#include "support/engine_test.h"

namespace {

using YUVEX::LiteSM;
using YUVEX::LiteState;

TEST(LiteSM, AChangeOfStateTakesTheNextUpdateUnlessItIsCancelledOrLocked) {
    std::string trace;
    // Each callback appends a sign and the state's name: + on entering, ~ on updating, - on
    // leaving.
    const auto note = [&](const char* sign) {
        return [&trace, sign](LiteState& state) { trace += sign + state.Name; };
    };
    LiteSM machine;
    for (const char* name : {"a", "b"}) machine.Add(name, note(" +"), note(" ~"), note(" -"));

    const auto ask = [&](std::initializer_list<const char*> names) {
        for (const char* name : names) machine.SetNextState(name);
        machine.Update(1);
    };
    ask({"a"});
    // The second request names the current state, which cancels the move to b, so a gets an
    // ordinary update.
    ask({"b", "a"});
    ask({"b"});
    EXPECT_EQ(machine.CurState()->LastState, "a");
    machine.StateLocked = true;
    ask({"a"});
    machine.StateLocked = false;
    ask({"None"});
    EXPECT_EQ(trace, " +a ~a -a +b ~b -b");
}

TEST(LiteSM, AStateThatIsNotThereIsDroppedAndTheCurrentOneGoesOn) {
    LiteSM machine;
    int updates = 0;
    machine.Add(
        "a", nullptr, [&](LiteState&) { ++updates; }, nullptr);
    machine.SetNextState("a");
    machine.Update(1);
    machine.SetNextState("b");
    for (int update = 0; update < 2; ++update) machine.Update(1);
    EXPECT_EQ(machine.CurState()->Name, "a");
    EXPECT_EQ(machine.NextState(), LiteSM::NONE);
    // Of the three updates, the first enters a, the second is spent dropping b and only the third
    // reaches the callback.
    EXPECT_EQ(updates, 1);
}

using Executor = EngineTest;

TEST_F(Executor, SeesASceneLoadThroughAndThenGoes) {
    UseResources({{"scenes/index.json", "{}"}, {"scenes/Next.scene", R"({"nodes": []})"}});
    std::string sceneAtCallback;
    const Ref executor =
        RoutineExecutor::Create(scenes::LoadAsync("Next"), [&] { sceneAtCallback = scenes::ActiveName(); });
    RunFrames(5);
    EXPECT_EQ(sceneAtCallback, "Next");
    // The Ref turns false once the executor is gone.
    EXPECT_FALSE(executor);
}

}  // namespace

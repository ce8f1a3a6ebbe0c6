/*
 * Checks the order in which components get their hooks over a frame, an activation, a destruction
 * and a shutdown. Witness components write each hook into one shared list and may then run an
 * action that the test has stored for it, which is how tests act from inside a hook. Tests run
 * frames and compare the list, often emptying it first to drop the hooks of their own setup.
 */
#include "engine/assets/assets.h"
#include "engine/core/folders.h"
#include "engine/core/frame.h"
#include "engine/core/prefs.h"
#include "engine/scene/game_loop.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Kept outside the fixture, since a shutdown between tests still runs hooks that write here.
std::vector<std::string> heard;

std::vector<std::string> Heard() {
    return std::exchange(heard, {});
}

}  // namespace

/// Notes each hook as "node.hook", then does what the test has asked for at that hook.
struct Witness : Component {
    std::map<std::string, std::function<void()>> at;

    void Note(const std::string& hook) {
        heard.push_back(Owner().name + "." + hook);
        // The hook is noted before its action runs, so hooks set off by the action come later in
        // the list. The check matters because at[hook] would otherwise add an empty function, and
        // calling that throws.
        if (at.contains(hook)) at[hook]();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnQuit() override { Note("quit"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// A lower order runs first, so -1 goes ahead of a plain Witness even when this one is added later.
struct EarlyWitness : Witness {
    static void Describe(Type<EarlyWitness>& type) { type.Order(-1); }
};

// Apart from Witness so that the lists of the other tests stay free of these extra hooks.
struct PhaseWitness : Witness {
    void OnPhysicsStep() override { Note(fmt::format("physics {}", frame::Delta())); }
    void OnAnimate() override { Note("animate"); }
    void OnLateFrame() override { Note("late"); }
    // Resumes after the frame hooks, then again after the late ones, and destroys its own node
    // while the frame is still ending.
    Routine Follow() {
        co_await NextFrame();
        Note("routine");
        co_await EndOfFrame();
        Note("end");
        Owner().Destroy();
    }
};

class LifeCycle : public EngineTest {
protected:
    LifeCycle() {
        RegisterComponents<Witness, EarlyWitness>();
        // What the last test's shutdown told.
        heard.clear();
    }
    static Witness& Add(const char* name, Node* parent = nullptr) { return Node::Create(name, parent).Add<Witness>(); }
};

TEST_F(LifeCycle, AFrameRunsItsPhasesInOrder) {
    auto& witness = Node::Create("a").Add<PhaseWitness>();
    witness.StartRoutine(witness.Follow());
    EXPECT_THAT(Heard(), ElementsAre("a.create", "a.enable"));
    // 0.045 seconds hold two physics steps of 0.02; the remaining 0.005 is too short for a third.
    game_loop::RunFrame(0.045);
    EXPECT_THAT(Heard(), ElementsAre("a.start", "a.physics 0.02", "a.physics 0.02", "a.frame", "a.routine", "a.animate",
                                     "a.late", "a.end", "a.disable", "a.destroy"));
}

TEST_F(LifeCycle, WhatAFrameMakesFirstStepsInTheNext) {
    Witness& maker = Add("a");
    maker.at["frame"] = [&] {
        // The frame hook runs in both frames, so without this check a second "b" would be made.
        if (!scenes::FindByName("b")) Add("b");
    };
    Heard();
    RunFrames(2);
    EXPECT_THAT(Heard(), ElementsAre("a.start", "a.frame", "b.create", "b.enable", "b.start", "a.frame", "b.frame"));
}

TEST_F(LifeCycle, AnInactiveNodeWakesAtItsFirstActivationAndStartsOnce) {
    Node& node = Make(R"({"name": "a", "active": false, "components": {"Witness": {}}})");
    RunFrames();
    EXPECT_THAT(Heard(), IsEmpty());
    // Switching on again brings enable but neither create nor start, which have had their one
    // turn.
    for (const bool on : {true, false, true}) {
        node.SetActive(on);
        RunFrames();
    }
    EXPECT_THAT(Heard(), ElementsAre("a.create", "a.enable", "a.start", "a.frame", "a.disable", "a.enable", "a.frame"));
}

TEST_F(LifeCycle, ADeclaredOrderComesBeforeActivationOrder) {
    Add("a");
    Add("b");
    RunFrames();
    Node::Create("early").Add<EarlyWitness>();
    RunFrames();
    Heard();
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("early.frame", "a.frame", "b.frame"));
}

TEST_F(LifeCycle, DestructionWaitsForTheFramesEndAndEmptiesEveryHandle) {
    const Ref<Witness> parent = Add("a");
    const Ref<Witness> child = Add("b", &parent->Owner());
    const Ref<Node> childNode = child->Owner();
    // Destroying twice, or a child along with its parent, must still give one destroy hook per
    // component.
    parent->Owner().Destroy();
    parent->Owner().Destroy();
    childNode->Destroy();
    child->Destroy();
    EXPECT_TRUE(parent && child && childNode);

    RunFrames();
    // New nodes may land at the freed addresses; the old handles must stay empty all the same.
    for (int i = 0; i < 10; ++i) Add("reuses the memory");
    EXPECT_FALSE(parent || child || childNode);
    EXPECT_THROW(child->Owner(), std::logic_error);
    EXPECT_EQ(std::ranges::count(heard, "a.destroy"), 1);
    EXPECT_EQ(std::ranges::count(heard, "b.destroy"), 1);
}

TEST_F(LifeCycle, AChildRescuedByTheDyingLivesOn) {
    Witness& toy = Add("toy");
    const Ref<Witness> rider = Add("rider", &toy.Owner());
    // Runs while the toy is being destroyed, so the children to destroy along with it have to be
    // settled after this hook.
    toy.at["destroy"] = [&] { rider->Owner().SetParent(nullptr); };
    toy.Owner().Destroy();
    RunFrames();
    ASSERT_TRUE(rider);
    EXPECT_TRUE(rider->IsRunning());
}

TEST_F(LifeCycle, AFaultyHookIsLoggedAndTheOthersCarryOn) {
    Add("a").at["frame"] = [] { Ref<Node>()->Destroy(); };
    Add("b");
    RunFrames();
    expectedExceptions = 1;
    EXPECT_EQ(heard.back(), "b.frame");
    EXPECT_THAT(Logged(LogLevel::Exception), ElementsAre("Witness on /a: an empty Ref<Node> was used"));
}

TEST_F(LifeCycle, FrameTimeIsCappedAndScaled) {
    frame::SetTimeScale(0.5f);
    game_loop::RunFrame(3);
    // Three seconds at half speed would be 1.5 without the cap. RealTime is neither capped nor
    // scaled.
    EXPECT_FLOAT_EQ(frame::Delta(), 0.05f);
    EXPECT_EQ(frame::RealTime(), 3);
}

TEST_F(LifeCycle, QuittingTellsEveryoneFirstAndKeepsLastPreferences) {
    Add("a").at["destroy"] = [] { prefs::SetInt("last", 7); };
    Add("b").Owner().KeepAcrossScenes();
    Heard();
    game_loop::Shutdown();
    EXPECT_THAT(Heard(), ElementsAre("a.quit", "b.quit", "a.disable", "b.disable", "a.destroy", "b.destroy"));
    // Load reads the stored preferences again, so 7 is found only if they were saved after the
    // destroy hooks had run.
    prefs::Load();
    EXPECT_EQ(prefs::GetInt("last"), 7);
}

TEST_F(LifeCycle, TheNextRunKeepsOnlyTheFilesOfTheLast) {
    const Path shipped = folders::Package();
    const Path own = folder.path / "own";
    std::filesystem::create_directories(own);
    // The link gives the new folder the shipped resources, so it can be opened as a package.
    std::filesystem::create_symlink(shipped / "resources.zip", own / "resources.zip");
    const Path data = folder.path / "data";

    game_loop::Shutdown();
    game_loop::Open({.appName = "test", .dataFolder = data, .packageFolder = own});
    EXPECT_EQ(folders::Package(), own);
    UseResources({{"note.txt", "a"}});
    // Left off on purpose: shutting down has to turn logging on again as well as close the
    // bundles.
    logs::SetEnabled(false);
    game_loop::Shutdown();
    EXPECT_THAT(Bundle::AllOpen(), IsEmpty());
    EXPECT_TRUE(logs::IsEnabled());

    // No package folder is named this time, so the one from the run before must not linger.
    game_loop::Open({.appName = "test", .dataFolder = data});
    EXPECT_EQ(folders::Package(), shipped);
    EXPECT_EQ(Bundle::AllOpen(), std::vector{assets::BuiltIn()});
}

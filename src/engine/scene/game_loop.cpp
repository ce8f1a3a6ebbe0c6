#include "engine/scene/game_loop.h"

#include <malloc.h>

#include <optional>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/app.h"
#include "engine/core/folders.h"
#include "engine/core/frame.h"
#include "engine/core/logs.h"
#include "engine/core/prefs.h"
#include "engine/core/rng.h"
#include "engine/core/wallclock.h"
#include "engine/core/workers.h"
#include "engine/physics/physics_loop.h"
#include "engine/platform/input.h"
#include "engine/render/render.h"
#include "engine/scene/running_routine.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/immediate.h"
#include "engine/ui/ui.h"

namespace game_loop {
namespace {

bool isPaused = false;
int run = 0;
std::optional<Object> runOwner;

/// From this size on, what is freed goes back to the system at once. The allocator would otherwise raise the size
/// with each big block freed and keep the next ones: a decoded picture or a texture of the driver can then stay with
/// the process long after it is gone.
constexpr int ALWAYS_MAPPED_BYTES = 1 << 20;

void DeliverInputAndMessages() {
    input::BeginFrame();
    logs::Deliver();
    app::RunPosted();
    ui::RoutePointers();
}

void StepPhysics() {
    while (frame::NextPhysicsStep()) {
        physics::BeginStep();
        SceneGraph::RunPhysicsSteps();
        physics::Step();
        RunningRoutine::ResumeAll(RunningRoutine::Phase::PhysicsStep);
    }
    physics::Smooth();
}

void StepGame() {
    SceneGraph::RunFrameSteps();
    // First, so that a routine goes on in the very frame that completes the tween it waits for.
    tween::Step();
    RunningRoutine::ResumeAll(RunningRoutine::Phase::Frame);
    SceneGraph::RunAnimateSteps();
    SceneGraph::RunLateSteps();
}

void Present() {
    // What this frame made is set up before it is first seen.
    SceneGraph::RunStarts();
    ui::LayOutCanvases();
    immediate::RunPass();
    render::RunCameras();
    RunningRoutine::ResumeAll(RunningRoutine::Phase::EndOfFrame);
}

void TidyUp() {
    SceneGraph::DestroyDoomed();
    scenes::Switch();
    audio::Step();
    RunningRoutine::FreeEnded();
    prefs::Save();
}

/// What a run changed goes back to how the program started, so that the next `Open` begins as the first did.
void ForgetRun() {
    runOwner.reset();
    isPaused = false;
    app::ForgetRun();
    assets::ForgetRun();
    folders::ForgetRun();
    frame::ForgetRun();
    logs::ForgetRun();
    wallclock::ForgetRun();
    input::ForgetRun();
    ui::ForgetRun();
    tween::ForgetRun();
    audio::ForgetRun();
    rng::Seed(0);
    ++run;
}

}  // namespace

void Open(const Setup& setup) {
    mallopt(M_MMAP_THRESHOLD, ALWAYS_MAPPED_BYTES);
    if (!setup.packageFolder.empty()) folders::SetPackage(setup.packageFolder);
    assets::OpenBuiltIn();
    folders::Open(setup.appName, setup.dataFolder);
    prefs::Load();
    rng::Seed(setup.seed);
}

void RunFrame(double realSeconds) {
    frame::Begin(realSeconds);
    DeliverInputAndMessages();
    SceneGraph::RunStarts();
    StepPhysics();
    StepGame();
    Present();
    TidyUp();
}

void Shutdown() {
    SceneGraph::AnnounceQuit();
    scenes::DestroyAll();
    workers::JoinAll();
    audio::Close();
    RunningRoutine::FreeEnded();
    prefs::Save();
    ForgetRun();
}

int Run() {
    return run;
}

Object& RunOwner() {
    if (!runOwner) runOwner.emplace();
    return *runOwner;
}

void SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    SceneGraph::AnnouncePause(paused);
    PauseChanged().Fire(paused);
}

Event<bool>& PauseChanged() {
    static Event<bool> event;
    return event;
}

}  // namespace game_loop

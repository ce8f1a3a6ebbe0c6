/*
 * Drives the game loop frame by frame and feeds it input, clock changes and host messages. Nearly
 * every call goes through `Start` or `RequireRunning`, so the first one opens the game, and a game
 * that has ended cannot be opened again by the same player. Gestures push events into the input
 * queue and then run frames so that the game sees them. Listeners added at the start gather logs,
 * sounds and host calls until they are taken.
 */
#include "playtest/player.h"

#include <glm/gtc/constants.hpp>
#include <thread>

#include "engine/core/app.h"
#include "engine/core/background_work.h"
#include "engine/core/frame.h"
#include "engine/core/prefs.h"
#include "engine/core/wallclock.h"
#include "engine/net/http.h"
#include "engine/platform/awake.h"
#include "engine/platform/input.h"
#include "engine/render/render.h"
#include "engine/scene/game_loop.h"
#include "engine/scene/scenes.h"
#include "host/host.h"
#include "playtest/showcase.h"
#include "register_game.h"
#include "start_game.h"
#include "world/save/saved_data.h"

namespace {

constexpr int TAP_FRAMES = 3;
/// Servers and other threads keep real time: without a pause in each frame, the game would give up on them at once.
constexpr std::chrono::milliseconds PAUSE_FOR_THREADS(4);

// Rounds to the nearest frame: 0.5 s gives 30 frames, and less than half a frame gives none.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Player::FRAME));
}

void RequireOnScreen(const Spot& spot, const Target& target) {
    if (!spot.IsOnScreen()) throw PlayError(target.Text() + " is off screen");
}

}  // namespace

void Player::Start() {
    if (HasStarted()) return;
    // A start that fails is not tried again.
    state = State::Ended;
    // The listeners are added before the game opens, so what it logs, plays or asks of the host
    // while opening is recorded too.
    logs::Written().Add(*this, [this](const LogEntry& entry) { log.push_back(entry); });
    audio::Started().Add(*this, [this](const StartedSound& sound) { sounds.push_back(sound); });
    host::Called().Add(*this, [this](int action, auto param) { hostCalls.push_back({action, std::string(param)}); });
    screen::Resize(setup.size.x, setup.size.y);
    wallclock::SetVirtual(setup.now);
    RegisterGame();
    game_loop::Open({.appName = "playtest",
                     .dataFolder = setup.dataFolder,
                     .packageFolder = setup.packageFolder,
                     .seed = setup.seed});
    StartGame(setup.scene);
    state = State::Running;
}

// The state changes before the shutdown, so a second call, such as the destructor's, does nothing.
// A player that never started stays unstarted.
void Player::Quit() {
    if (state != State::Running) return;
    state = State::Ended;
    game_loop::Shutdown();
}

// Also throws after a start that failed, since that leaves the state at `Ended`.
void Player::RequireRunning() {
    Start();
    if (HasQuit()) throw PlayError("the game is not running");
}

// When the game asks to quit, the frames left over are dropped without an error; it is the next
// call that needs a running game that throws.
void Player::RunFrames(int count) {
    RequireRunning();
    for (int i = 0; i < count && !HasQuit(); ++i) {
        if (http::ActiveCount() > 0 || BackgroundWork::IsUnderWay()) std::this_thread::sleep_for(PAUSE_FOR_THREADS);
        // Repeated before each frame, because the game may switch the log off in any of them.
        if (setup.keepLog) logs::SetEnabled(true);
        game_loop::RunFrame(FRAME);
        if (app::IsQuitRequested()) Quit();
    }
}

void Player::Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

// The condition is checked before the first frame, so one that already holds costs no time. A
// patience of 60 s allows 3600 frames, with a last check after the final one. If the game quits
// meanwhile, the next `RunFrames` throws instead.
void Player::Until(std::string_view what, const std::function<bool()>& condition, double patience) {
    Start();
    for (int framesLeft = FramesIn(patience); !condition(); --framesLeft) {
        if (framesLeft == 0) throw PlayError(fmt::format("waited {} s in vain for {}", patience, what));
        RunFrames();
    }
}

Spot Player::Until(const Target& target, double patience) {
    const auto exists = [&] { return Count(target) > 0; };
    Until(target.Text(), exists, patience);
    return target.First();
}

void Player::UntilGone(const Target& target, double patience) {
    const auto isGone = [&] { return Count(target) == 0; };
    Until(target.Text() + " to go", isGone, patience);
}

void Player::UntilScene(std::string_view name) {
    Until(fmt::format("the scene {}", name), [&] { return scenes::IsLoaded(name); });
}

void Player::Skip(double minutes) {
    if (HasStarted()) {
        wallclock::SetVirtual(wallclock::Now() + minutes * 60);
    } else {
        // `Start` sets the clock from `setup.now`, so a skip made earlier has to be kept there.
        setup.now += minutes * 60;
    }
}

void Player::Tap(const Target& target) {
    Press(target);
    // `Press` has already run one frame, so the finger is down for three in all before it lifts.
    RunFrames(TAP_FRAMES - 1);
    Release();
}

// All checks come before `finger` is set, so a press that throws sends no event and leaves the
// finger up.
void Player::Press(const Target& target) {
    RequireRunning();
    if (finger) throw PlayError("the finger is down already");
    const Spot spot = target.First();
    RequireOnScreen(spot, target);
    finger = spot.Screen();
    ++presses;
    input::Push(InputEvent::Press(*finger));
    RunFrames();
}

// Each step reads the target's place anew and goes a share of the way from the fixed start, so
// step 30 of 60 is halfway and the last one lands on the target wherever it is by then. A target
// that vanishes ends the move without an error. If this throws, the finger stays down.
void Player::Move(const Target& target, double seconds) {
    if (!finger) throw PlayError("the finger is not down");
    const Spot spot = target.First();
    const Vec2 start = *finger;
    const int frames = std::max(1, FramesIn(seconds));
    for (int step = 1; step <= frames && !spot.IsGone(); ++step) {
        // Keeps the finger on the screen while the target is still outside it.
        const Vec2 goal = glm::clamp(spot.Screen(), Vec2(0), screen::Size() - 1.0f);
        finger = Lerp(start, goal, static_cast<float>(step) / frames);
        input::Push(InputEvent::Move(*finger));
        RunFrames();
    }
    if (!spot.IsGone()) RequireOnScreen(spot, target);
}

void Player::Release() {
    if (!finger) throw PlayError("the finger is not down");
    // The finger is cleared before the frame runs, so it counts as up even if that frame throws.
    input::Push(InputEvent::Release(*std::exchange(finger, std::nullopt)));
    RunFrames();
}

void Player::Drag(const Target& from, const Target& to, double seconds) {
    Press(from);
    Move(to, seconds);
    Release();
}

// Leaves `finger` alone, so it neither needs nor changes the state that `Press` and `Release`
// keep.
void Player::TapWith(int fingers, const Target& target) {
    constexpr int MOST_FINGERS = 10;
    constexpr float RING_PIXELS = 60;
    if (fingers < 1 || fingers > MOST_FINGERS) throw PlayError(fmt::format("a hand has 1 to {} fingers", MOST_FINGERS));
    RequireRunning();
    const Spot spot = target.First();
    RequireOnScreen(spot, target);
    std::vector<Vec2> points;
    for (int index = 0; index < fingers; ++index) {
        const float angle = glm::two_pi<float>() * static_cast<float>(index) / static_cast<float>(fingers);
        // Four fingers land 60 pixels away at 0, 90, 180 and 270 degrees; a single one lands on
        // the target itself.
        const Vec2 point = spot.Screen() + (fingers > 1 ? RING_PIXELS : 0) * Vec2(std::cos(angle), std::sin(angle));
        points.push_back(glm::clamp(point, Vec2(0), screen::Size() - 1.0f));
    }
    // All presses are queued before a frame runs, so the touches begin together. Each release
    // repeats the number and the point of its press.
    for (int index = 0; index < fingers; ++index) input::Push(InputEvent::Press(points[index], index + 1));
    presses += fingers;
    RunFrames(TAP_FRAMES);
    for (int index = 0; index < fingers; ++index) input::Push(InputEvent::Release(points[index], index + 1));
    RunFrames();
}

void Player::PressKey(Key key) {
    RequireRunning();
    input::Push(InputEvent::KeyDown(key));
    input::Push(InputEvent::KeyUp(key));
    RunFrames(2);
}

void Player::Type(std::string_view text) {
    RequireRunning();
    input::Push(InputEvent::Text(std::string(text)));
    RunFrames();
}

void Player::HostAnswer(int action, std::string text) {
    host::SetAnswer(action, std::move(text));
}

void Player::HostSend(std::string message) {
    RequireRunning();
    host::SendRaw(std::move(message));
    RunFrames();
}

// After a loss of focus `IsPressing` is false, so a later `Release` throws; a new touch has to
// begin with `Press`.
void Player::Focus(bool focused) {
    RequireRunning();
    if (!focused) {
        // Lost focus ends every touch, the finger's included.
        finger.reset();
        input::Push(InputEvent::FocusLost());
    }
    game_loop::SetPaused(!focused);
    host::SetFocused(focused);
    RunFrames();
}

void Player::Show(std::string_view name, const std::string& arguments) {
    // Looked up before the game is needed, so an unknown name does not start it.
    const auto exhibit = std::ranges::find(Showcase(), name, &Exhibit::name);
    if (exhibit == Showcase().end()) throw PlayError(fmt::format("there is nothing to show called \"{}\"", name));
    RequireRunning();
    exhibit->open(arguments);
    RunFrames();
}

// Needs only `Start`, so unlike the gestures it does not itself refuse a game that has ended.
std::vector<Spot> Player::Find(const Target& target) {
    Start();
    return target.All();
}

Value Player::Field(const Target& target, std::string_view name) {
    Start();
    const Value fields = target.First().Fields();
    if (!fields.Find(name)) throw PlayError(fmt::format("{} has no field {}", target.Text(), name));
    return fields[name];
}

Value Player::Saved(std::string_view key) {
    Start();
    // Gives null rather than an error while no saved data is loaded.
    return SavedData::IsLoaded() && SavedData::HasKey(key) ? Value(SavedData::GetString(key)) : Value();
}

Value Player::Pref(std::string_view key) {
    Start();
    return prefs::Get(key);
}

Image Player::Screenshot() {
    RequireRunning();
    return render::Screenshot();
}

Value Player::Stats() {
    // The picture itself is dropped. Taking it draws the screen before the draw calls are read,
    // and throws if the game is not running.
    Screenshot();
    int nodes = 0;
    for (const auto& root : scenes::Roots()) root->Walk([&](Node&) { ++nodes; });
    return Value::Map{{"scene", scenes::ActiveName()},
                      {"frame", frame::Count()},
                      {"nodes", nodes},
                      {"drawCalls", render::ScreenDrawCalls()},
                      {"caught", CaughtExceptions()},
                      {"volume", audio::ListenerVolume()},
                      {"awake", awake::IsKept()}};
}

#pragma once

#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/core/image.h"
#include "engine/core/logs.h"
#include "engine/platform/input_state.h"
#include "engine/platform/screen.h"
#include "playtest/target.h"

struct HostCall {
    int action = 0;
    std::string param;

    bool operator==(const HostCall&) const = default;
};

/// Plays the real game with no window, on a virtual clock, and acts only as a player, the clock or the host can.
/// The game starts with the first call that needs it, and there is one game at a time in a process. What cannot be
/// done throws `PlayError`.
class Player : public Object {
public:
    static constexpr double FRAME = 1.0 / 60;
    /// How many game seconds `Until` waits by default.
    static constexpr double PATIENCE = 60;

    struct Setup {
        Path dataFolder;
        /// Empty for the one beside the program.
        Path packageFolder;
        uint64_t seed = 0;
        Vec2i size{screen::DEFAULT_WIDTH, screen::DEFAULT_HEIGHT};
        /// The wall clock's moment at the start.
        double now = 0;
        /// Opened once the title menu has been reached.
        std::string scene;
        /// Keeps the log on, which the game's settings switch off at launch.
        bool keepLog = false;
    };

    explicit Player(Setup setup) : setup(std::move(setup)) {}
    ~Player() override { Quit(); }

    /// May be changed until the game starts.
    Setup setup;

    void Start();
    /// As by closing the window. Harmless when the game is not running.
    void Quit();
    bool HasStarted() const { return state != State::Unstarted; }
    bool HasQuit() const { return state == State::Ended; }

    // Time

    void RunFrames(int count = 1);
    void Wait(double seconds);
    /// Runs until the condition holds; `what` names it in the error when it never does.
    void Until(std::string_view what, const std::function<bool()>& condition, double patience = PATIENCE);
    Spot Until(const Target& target, double patience = PATIENCE);
    void UntilGone(const Target& target, double patience = PATIENCE);
    void UntilScene(std::string_view name);
    /// Moves the wall clock only.
    void Skip(double minutes);

    // The fingers, and the keys

    void Tap(const Target& target);
    void Press(const Target& target);
    /// Follows a target that moves. It may be off screen at first, if it is in view by the end.
    void Move(const Target& target, double seconds);
    void Release();
    void Drag(const Target& from, const Target& to, double seconds = 0.5);
    /// Several fingers at once, in a ring round the target, held for a tap's frames.
    void TapWith(int fingers, const Target& target);
    bool IsPressing() const { return finger.has_value(); }
    /// How often a finger has been put down, for taps and drags alike.
    int Presses() const { return presses; }
    void PressKey(Key key);
    void Type(std::string_view text);

    // The host

    /// Sets what the host answers to a query; may come before the game starts.
    void HostAnswer(int action, std::string text);
    /// Has the host deliver "TAG#$#VALUE#$#ACTION" to the game.
    void HostSend(std::string message);
    /// As a phone does when the game leaves the screen or comes back: the window loses or regains focus, the game
    /// pauses or resumes, and the host sends its background or foreground notice.
    void Focus(bool focused);
    /// What the game asked of the host since this was last asked.
    std::vector<HostCall> TakeHostCalls() { return std::exchange(hostCalls, {}); }
    /// Opens an entry of the showcase.
    void Show(std::string_view name, const std::string& arguments = "");

    // Looking and listening

    std::vector<Spot> Find(const Target& target);
    int Count(const Target& target) { return static_cast<int>(Find(target).size()); }
    /// A described field of the first match of an "@Component" target.
    Value Field(const Target& target, std::string_view name);
    /// A saved text or a preference as it is in memory; null when there is none.
    Value Saved(std::string_view key);
    Value Pref(std::string_view key);
    /// What was logged, and the sounds that began, since these were last asked.
    std::vector<LogEntry> TakeLog() { return std::exchange(log, {}); }
    std::vector<StartedSound> TakeSounds() { return std::exchange(sounds, {}); }
    Image Screenshot();
    void Shot(const Path& file) { files::Write(file, Screenshot().EncodePng()); }
    /// {scene, frame, nodes, drawCalls, caught, volume}
    Value Stats();

private:
    enum class State { Unstarted, Running, Ended };

    void RequireRunning();

    State state = State::Unstarted;
    std::optional<Vec2> finger;
    int presses = 0;
    std::vector<LogEntry> log;
    std::vector<StartedSound> sounds;
    std::vector<HostCall> hostCalls;
};

/*
 * Plays the game many times, each time on a data folder with one damaged file, and fails if a run
 * crashes, hangs or meets an exception. One undamaged folder is built and played once for the
 * suite; each run then copies it, passes one file through Mutate and forks a child that plays
 * there. The child reports by its exit status alone, which Outcome puts into words, with an empty
 * string for a good end. Outcome also reaps the child, so it is called once for each.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "creatures/adult/hat_file.h"
#include "engine/core/guard.h"
#include "engine/core/rng.h"
#include "engine/core/wallclock.h"
#include "journeys/endurance/endurance.h"
#include "journeys/journey.h"
#include "playtest/monkey.h"
#include "playtest/steps.h"
#include "world/decor/painting.h"
#include "world/save/saved_data.h"

namespace {

constexpr const char* FIRST_MORNING = "2027-01-05 10:00:00";
// Counted from when Outcome begins to wait, not from the fork, so a child that queued behind
// others has had longer.
constexpr auto LONGEST_RUN = std::chrono::seconds(120);
/// Runs at a time.
constexpr int ABREAST = 3;

// Travels as the child's exit status. The value 1 is not used, so a child that ends with a plain
// EXIT_FAILURE is told apart, as "exit status 1".
enum class Exit { Played = 0, Caught = 2, Threw = 3 };

/// Damages text or a picture as a disk, a crash or a meddler might: bytes changed, cut, lost, repeated or inserted,
/// numbers made absurd, or nothing left.
std::string Mutate(std::string bytes, RandomStream& chance) {
    // Gives 0 to size() inclusive, since Int leaves out its upper bound, as the index into ABSURD
    // also needs. The end is a legal position for resize, erase, insert and substr, and with no
    // bytes it is the only one: Int(0, 1) gives 0.
    const auto spot = [&] { return static_cast<size_t>(chance.Int(0, static_cast<int>(bytes.size()) + 1)); };
    // Draws 0 to 6, so the default case is the draw of 6.
    switch (chance.Int(0, 7)) {
        case 0:
            for (int count = chance.Int(1, 17); count > 0 && !bytes.empty(); --count) {
                // A spot may be one past the last byte, so it is clamped before it is used as an
                // index.
                bytes[std::min(spot(), bytes.size() - 1)] = static_cast<char>(chance.Int(0, 256));
            }
            break;
        case 1: bytes.resize(spot()); break;
        case 2: {
            const size_t from = spot();
            bytes.erase(from, static_cast<size_t>(chance.Int(1, 400)));
            break;
        }
        case 3: {
            const size_t from = spot();
            bytes.insert(spot(), bytes.substr(from, static_cast<size_t>(chance.Int(1, 400))));
            break;
        }
        case 4: {
            std::string junk(static_cast<size_t>(chance.Int(1, 64)), '\0');
            for (char& letter : junk) letter = static_cast<char>(chance.Int(0, 256));
            bytes.insert(spot(), junk);
            break;
        }
        case 5: {
            static const char* const ABSURD[] = {
                "-1", "1e309", "99999999999999999999", "-2147483648", "NaN", "0.5", "\"\"", "null",
                "[]", "{}",    "\"\\u0000\""};
            for (int count = chance.Int(1, 6); count > 0; --count) {
                // The spot may fall inside a number, and then only the tail is replaced: 2000 hit
                // at its second digit can become 2null. A minus sign before the digits stays, so
                // -3 can turn into --1.
                const size_t digit = bytes.find_first_of("0123456789", spot());
                if (digit == std::string::npos) break;
                const size_t end = bytes.find_first_not_of("0123456789.", digit);
                bytes.replace(digit, end == std::string::npos ? std::string::npos : end - digit,
                              ABSURD[chance.Int(0, std::size(ABSURD))]);
            }
            break;
        }
        default: bytes.clear();
    }
    return bytes;
}

/// Plays in a process of its own: from the launch to the room if it can get there, then at random, then quits.
[[noreturn]] void PlayAndExit(const Path& data, uint64_t seed, double seconds) {
    Exit exit = Exit::Played;
    try {
        Player player({.dataFolder = data, .seed = seed, .now = *wallclock::FromText(FIRST_MORNING) + 7200});
        player.Wait(6);
        // Damage may keep the button from appearing; the random play then starts from whatever is
        // on screen.
        if (player.Count("!World.StartGame") > 0) {
            player.Tap("!World.StartGame");
            player.Wait(1);
        }
        Monkey(player).Play(seconds);
        player.Quit();
        // Read after Quit, so that exceptions caught while shutting down count too.
        if (CaughtExceptions() > 0) exit = Exit::Caught;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        exit = Exit::Threw;
    }
    // _exit skips the flushing of stdio, along with the exit handlers and static destructors that
    // the fork inherited from the test program, so the flush is done by hand.
    std::fflush(nullptr);
    _exit(static_cast<int>(exit));
}

pid_t StartPlaying(const Path& data, uint64_t seed, double seconds) {
    // Text still buffered would be copied into the child and printed a second time by its own
    // flush.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Its log would bury the test's own report.
        std::freopen("/dev/null", "w", stderr);
        PlayAndExit(data, seed, seconds);
    }
    return child;
}

/// What became of a run: its exit, or why it has none.
std::string Outcome(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_RUN;
    int status = 0;
    // WNOHANG makes waitpid answer 0 while the child still runs, so this polls about every 20 ms.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return "hung";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFSIGNALED(status)) return fmt::format("crashed with signal {}", WTERMSIG(status));
    switch (static_cast<Exit>(WEXITSTATUS(status))) {
        case Exit::Played: return "";
        case Exit::Caught: return "the engine caught an exception";
        case Exit::Threw: return "an exception escaped";
    }
    return fmt::format("exit status {}", WEXITSTATUS(status));
}

struct Kind {
    const char* name;
    /// The files of a played data folder that are damaged, one a run.
    std::vector<Path> files;
};

/// A data folder as a player leaves it: creatures, decorations, a painting and a hat, and the copied launch bundle.
class Mutations : public testing::TestWithParam<Kind> {
protected:
    static void SetUpTestSuite() {
        base = new TempFolder;
        const Path data = base->path / "data";
        SavedGame saved;
        for (int kind = 0; kind < 6; ++kind) saved.Adult(static_cast<UnicornTypes>(kind), 3.0f * kind - 8);
        saved.Egg(UnicornTypes::TallPinky, 6, 0).Decorations(8);
        saved.WriteFor(Player({.dataFolder = data}));
        Image picture(64, 48, {250, 180, 90, 255});
        files::Write(data / Painting::FileOf(0).filename(), picture.EncodePng());
        files::Write(data / HatFile(UnicornTypes::SmallBlue).filename(), picture.EncodePng());
        const pid_t child = StartPlaying(data, 1, 5);
        // The undamaged folder has to pass first, or later failures would say nothing about the
        // damage. This run also leaves files that come from a launch, such as the copied bundle
        // that the Manifests kind damages.
        ASSERT_EQ(Outcome(child), "");
        ASSERT_THAT(files::Read(data / SavedData::SAVED_DATA_FILE).value_or(""), testing::HasSubstr("ClickedPlay"))
            << "the undamaged run did not reach the room";
    }

    static void TearDownTestSuite() { delete std::exchange(base, nullptr); }

    static inline TempFolder* base = nullptr;
};

TEST_P(Mutations, NeitherCrashNorHang) {
    const Kind& kind = GetParam();
    const int runs = Rounds(25, 250);
    struct Running {
        pid_t child;
        std::string what;
    };
    std::vector<Running> running;
    const auto finishOne = [&] {
        const Running run = running.front();
        running.erase(running.begin());
        const std::string outcome = Outcome(run.child);
        EXPECT_EQ(outcome, "") << run.what;
    };
    TempFolder scratch;
    for (int run = 0; run < runs; ++run) {
        const Path data = scratch.path / std::to_string(run);
        std::filesystem::copy(base->path / "data", data, std::filesystem::copy_options::recursive);
        // Seeded by the run and the kind's name alone, so that a run named in a failure can be
        // given the same damage again.
        RandomStream chance(1000 * static_cast<uint64_t>(run) + std::hash<std::string_view>()(kind.name));
        // Takes the files in turn: with three of them, run 5 damages index 5 % 3 = 2, the last.
        const Path& file = kind.files[static_cast<size_t>(run) % kind.files.size()];
        const std::optional<std::string> bytes = files::Read(data / file);
        ASSERT_TRUE(bytes) << file;
        files::Write(data / file, Mutate(*bytes, chance));
        running.push_back({StartPlaying(data, static_cast<uint64_t>(run), 8),
                           fmt::format("run {}, with {} damaged", run, file.string())});
        if (std::ssize(running) == ABREAST) finishOne();
    }
    while (!running.empty()) finishOne();
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, Mutations,
    testing::Values(Kind{"Save", {SavedData::SAVED_DATA_FILE}}, Kind{"Preferences", {"preferences.json"}},
                    Kind{"Pictures", {Painting::FileOf(0).filename(), HatFile(UnicornTypes::SmallBlue).filename()}},
                    Kind{"Manifests",
                         {"AssetBundle/mainapp/ResourcesManifest.cfg", "AssetBundle/mainapp/AssetBundle",
                          "AssetBundle/mainapp/mainapp/launch/launch.bundle"}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

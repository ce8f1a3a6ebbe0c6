#include "journeys/journey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "engine/core/wallclock.h"

namespace {

constexpr const char* FIRST_MORNING = "2027-01-05 10:00:00";
constexpr const char* CLOCK_FILE = "clock";

/// An earlier run plays in a fork of this process, and a fork keeps only the thread that made it: a pool of threads
/// left by an earlier test would never answer there. So the journeys draw in software on the calling thread alone, and
/// keep no shader cache, which is written on a thread of its own.
class DrawOnOneThread : public testing::Environment {
public:
    void SetUp() override {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("LP_NUM_THREADS", "0", 1);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    }
};

[[maybe_unused]] testing::Environment* const drawOnOneThread = testing::AddGlobalTestEnvironment(new DrawOnOneThread);

long ThreadCount() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

}  // namespace

Journey::Journey()
    : player({.dataFolder = folder.path / "data", .now = *wallclock::FromText(FIRST_MORNING), .keepLog = true}),
      caughtBefore(CaughtExceptions()) {}

Journey::~Journey() {
    player.Quit();
    EXPECT_EQ(CaughtExceptions() - caughtBefore, 0);
}

void Journey::EarlierRun(const std::function<void()>& play, Ending ending) {
    if (player.HasStarted()) throw PlayError("an earlier run must come before the game starts");
    if (const long threads = ThreadCount(); threads > 1) {
        throw PlayError(
            fmt::format("an earlier run would be forked with {} threads running, and keep only one", threads));
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) PlayAndExit(play, ending);

    int status = -1;
    waitpid(child, &status, 0);
    if (status != 0) throw PlayError(fmt::format("the earlier run failed with status {}", status));
    player.setup.now = *wallclock::FromText(*files::Read(folder.path / CLOCK_FILE)) + 1;
    ++player.setup.seed;
}

void Journey::PlayAndExit(const std::function<void()>& play, Ending ending) {
    try {
        play();
        files::Write(folder.path / CLOCK_FILE,
                     wallclock::ToText(player.HasStarted() ? wallclock::Now() : player.setup.now));
        if (ending == Ending::Quit) player.Quit();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    EXPECT_EQ(CaughtExceptions() - caughtBefore, 0);
    std::fflush(nullptr);
    _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

#include "journeys/journey.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/wallclock.h"

namespace {

constexpr const char* FIRST_MORNING = "2027-01-05 10:00:00";
constexpr const char* CLOCK_FILE = "clock";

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

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "engine/core/wallclock.h"
#include "journeys/endurance/endurance.h"
#include "journeys/journey.h"
#include "playtest/monkey.h"
#include "playtest/steps.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"

namespace {

constexpr const char* FIRST_MORNING = "2027-01-05 10:00:00";

/// One run of the game in a process of its own, which reports on a pipe what it read and what it has saved, and
/// plays at random until it is killed.
class KilledRun {
public:
    KilledRun(const Path& data, uint64_t seed, double now) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
        std::fflush(nullptr);
        id = fork();
        if (id == 0) {
            close(ends[0]);
            Play(data, seed, now, ends[1]);
        }
        close(ends[1]);
        reports = fdopen(ends[0], "r");
    }

    ~KilledRun() {
        if (id > 0) kill(id, SIGKILL);
        if (id > 0) waitpid(id, nullptr, 0);
        if (reports) fclose(reports);
    }

    /// The first line: the player's id and play time as the save had them.
    std::pair<std::string, int> Restored() {
        char player[128] = {};
        int seconds = -1;
        if (fscanf(reports, "start %127s %d\n", player, &seconds) != 2) return {"", -1};
        return {player, seconds};
    }

    /// Kills it, and answers the play time that it last reported to have saved.
    int Kill() {
        kill(id, SIGKILL);
        int status = 0;
        waitpid(id, &status, 0);
        id = 0;
        int last = -1;
        for (int seconds = 0; fscanf(reports, "saved %d\n", &seconds) == 1;) last = seconds;
        return last;
    }

private:
    /// The play time in memory is the one that the last save wrote.
    [[noreturn]] static void Play(const Path& data, uint64_t seed, double now, int report) {
        Player player({.dataFolder = data, .seed = seed, .now = now});
        try {
            player.Until("the save", [] { return SavedData::IsLoaded(); });
            dprintf(report, "start %s %d\n", SavedData::GetString(keys::PLAYER_ID).c_str(),
                    SavedData::GetInt(keys::TOTAL_PLAY_TIME));
            EnterRoom(player);
            Monkey monkey(player);
            for (int saved = -1;;) {
                monkey.Play(0.5);
                if (const int seconds = SavedData::GetInt(keys::TOTAL_PLAY_TIME); seconds != saved) {
                    dprintf(report, "saved %d\n", saved = seconds);
                }
            }
        } catch (const std::exception& error) {
            dprintf(report, "failed %s\n", error.what());
        }
        _exit(EXIT_FAILURE);
    }

    pid_t id = 0;
    FILE* reports = nullptr;
};

TEST(Kills, EveryStartAfterAKillFindsTheSaveAsItWasLastWritten) {
    TempFolder folder;
    const Path data = folder.path / "data";
    double now = *wallclock::FromText(FIRST_MORNING);
    std::mt19937 chance(7);
    std::string playerId;
    int lastSaved = 0;
    const int kills = Rounds(8, 200);
    for (int round = 0; round <= kills; ++round) {
        KilledRun run(data, round, now += 3600);
        const auto [restoredId, restoredSeconds] = run.Restored();
        if (round == 0) {
            playerId = restoredId;
            ASSERT_FALSE(playerId.empty());
        } else {
            ASSERT_EQ(restoredId, playerId) << "after kill " << round;
            ASSERT_GE(restoredSeconds, lastSaved) << "after kill " << round;
        }
        if (round == kills) break;
        // Most kills land while it plays, some while it starts.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(50, 2500)(chance)));
        lastSaved = std::max(lastSaved, run.Kill());
    }
}

}  // namespace

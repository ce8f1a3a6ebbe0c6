/*
 * Plays at random while the process is barred from writing file data, then lifts the bar. The last
 * good save must survive unchanged, and saving must resume afterwards.
 */
#include <sys/resource.h>

#include <csignal>

#include "journeys/journey.h"
#include "playtest/monkey.h"
#include "playtest/steps.h"
#include "world/save/saved_data.h"

namespace {

/// No file may grow while it lasts, as on a disk that is full.
class NoRoom {
public:
    NoRoom() {
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit none = before;
        // Lowering just the soft limit lets the destructor raise it again without privileges.
        none.rlim_cur = 0;
        // By default this signal ends the process; ignored, it leaves the write to fail with an
        // error the game can handle.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoom() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

class FullDisk : public Journey {};

TEST_F(FullDisk, KeepsTheLastGoodSavePlaysOnAndSavesAgainOnceThereIsRoom) {
    const Path file = DataFolder() / SavedData::SAVED_DATA_FILE;
    EnterRoom(player);
    Monkey monkey(player);
    monkey.Play(5);
    const std::string good = files::Read(file).value();
    player.TakeLog();
    {
        const NoRoom full;
        monkey.Play(60);
    }
    const std::vector<LogEntry> log = player.TakeLog();
    const auto failures = std::ranges::count_if(log, [](const LogEntry& entry) {
        return entry.level == LogLevel::Error && entry.text.starts_with("SavedData::Save");
    });
    EXPECT_GT(failures, 0) << "nothing tried to save";
    // Sixty seconds at one try each, plus one for a try at the very edge.
    EXPECT_LE(failures, 61) << "one try a second is enough";
    EXPECT_EQ(files::Read(file), good);
    // Sixty seconds at 60 frames each: play went on despite the failures.
    EXPECT_GT(player.Stats()["frame"].AsInt(), 60 * 60);

    monkey.Play(5);
    const std::optional<std::string> later = files::Read(file);
    ASSERT_TRUE(later);
    EXPECT_NE(*later, good);
    EXPECT_NO_THROW(Value::FromJson(*later));
}

}  // namespace

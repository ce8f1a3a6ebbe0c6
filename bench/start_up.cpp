/*
 * Starts the playtest program on seven fresh data folders, twice on each, and times every start
 * until its second answer. The script has two commands, and each answer is one line of JSON on a
 * pipe. Launch owns the process and the reading end of that pipe.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchmarks.h"
#include "engine/core/files.h"

namespace {

constexpr int RUNS = 7;
/// `stats` draws the frame.
constexpr const char* SCRIPT = "until @LaunchSceneScript\nstats\n";

/// A game in a process of its own, which `playtest` takes as far as the launch screen.
class Launch {
public:
    Launch(const Path& dataFolder, const Path& script) {
        const Path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest";
        const char* arguments[] = {program.c_str(), "--data-dir", dataFolder.c_str(), script.c_str(), nullptr};
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int error =
            posix_spawn(&process, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent drops its writing end; with it open, a read after the child's death would
        // wait for ever instead of meeting the end of the pipe.
        close(ends[1]);
        answers = ends[0];
        if (error != 0) throw std::runtime_error("cannot start " + program.string());
    }

    ~Launch() {
        // Waits for the child to finish before closing the pipe it may still write to.
        waitpid(process, nullptr, 0);
        close(answers);
    }

    Value NextAnswer() const {
        std::string line;
        // Byte by byte, so that nothing of the next answer is taken from the pipe.
        for (char letter = 0; read(answers, &letter, 1) == 1 && letter != '\n';) line += letter;
        const Value answer = Value::FromJson(line);
        if (!answer["ok"].AsBool()) throw std::runtime_error(answer["error"].AsText());
        return answer["value"];
    }

private:
    pid_t process = 0;
    int answers = -1;
};

/// Answers how many frames the game ran, each of which a window would hold for up to a sixtieth of a second.
int MeasureLaunch(Timings& timings, const Path& dataFolder, const Path& script) {
    // Held outside the timed lambda, so that the destructor's wait for the process to end is not
    // timed.
    std::optional<Launch> launch;
    int frames = 0;
    timings.Measure([&] {
        launch.emplace(dataFolder, script).NextAnswer();
        frames = launch->NextAnswer()["frame"].AsInt();
    });
    return frames;
}

}  // namespace

Value BenchStartUp() {
    std::string scratch = std::filesystem::temp_directory_path() / "glimmerhoof-bench-XXXXXX";
    if (!mkdtemp(scratch.data())) throw std::runtime_error("cannot make " + scratch);
    const Path script = Path(scratch) / "script";
    files::Write(script, SCRIPT);

    Timings first;
    Timings later;
    int frames = 0;
    for (int run = 0; run < RUNS; ++run) {
        const Path dataFolder = Path(scratch) / std::to_string(run);
        frames = std::max(frames, MeasureLaunch(first, dataFolder, script));
        // The folder now holds whatever the first launch left, which is what makes this a later
        // start.
        MeasureLaunch(later, dataFolder, script);
    }
    std::filesystem::remove_all(scratch);
    return Value::Map{{"firstStartMs", first.MedianMs()}, {"laterStartMs", later.MedianMs()}, {"mostFrames", frames}};
}

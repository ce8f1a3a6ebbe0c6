/*
 * Runs programs as child processes with their output in files, and gives them a virtual X screen
 * to draw on. VirtualDisplay starts Xvfb, waits for its display number to appear in a file, and
 * puts that number before each command it runs. Waiting is done by polling with Eventually.
 */
#include "support/virtual_display.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

bool Eventually(const std::function<bool()>& condition) {
    // 1200 tries 50 ms apart give up after about a minute.
    for (int attempt = 0; attempt < 1200; ++attempt) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

Process::Process(std::vector<std::string> command, Path outputFile) : output(std::move(outputFile)) {
    // `env` reads leading assignments, so a command starting with "DISPLAY=:5" gets that variable
    // and the rest is the program.
    command.insert(command.begin(), {"env", "--default-signal", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"});
    // Built before the fork, as a child of a threaded program should not allocate. The pointers
    // lead into `command`, and execvp needs the null at the end.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    id = fork();
    if (id == 0) {
        // The child is killed when the thread that started it ends, so none is left behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        execvp("env", arguments.data());
        // Reached only if exec fails; skips the parent's exit handlers and buffers.
        _exit(EXIT_FAILURE);
    }
    close(file);
}

int Process::Wait() {
    if (id > 0 && !Eventually([&] { return HasEnded(); })) {
        kill(id, SIGKILL);
        waitpid(id, &status, 0);
    }
    id = 0;
    // Ended by a signal, including the kill above, gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Process::HasEnded() {
    // Zero means still running. The id is then cleared, since the system may reuse the number and
    // a later signal would hit a stranger.
    if (id > 0 && waitpid(id, &status, WNOHANG) != 0) id = 0;
    return id == 0;
}

int Process::Stop(int signal) {
    if (id > 0) kill(id, signal);
    return Wait();
}

std::string Process::Output() const {
    return files::Read(output).value_or("");
}

namespace {

Path Created(const Path& folder) {
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

VirtualDisplay::VirtualDisplay(const Path& folder)
    : folder(Created(folder)),
      server(
          {"sh", "-c",
           R"(exec Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1400x800x24 -fbdir "$0" 3>"$0/display")", folder},
          folder / "server") {
    const auto announced = [&] { return files::Read(folder / "display").value_or(""); };
    // The newline shows that the number is complete: "1" might be the start of "12".
    if (Eventually([&] { return announced().ends_with('\n'); })) {
        display = fmt::format("DISPLAY=:{}", std::stoi(announced()));
    }
}

Process VirtualDisplay::Run(std::vector<std::string> command) {
    command.insert(command.begin(), display);
    return {command, folder / fmt::format("output{}", ++runs)};
}

int VirtualDisplay::RunToEnd(std::vector<std::string> command) {
    return Run(std::move(command)).Wait();
}

bool VirtualDisplay::StartWindowManager() {
    windowManager.emplace(std::vector<std::string>{display, "openbox", "--sm-disable"}, folder / "openbox");
    return Eventually([&] { return RunToEnd({"xdotool", "search", "--class", "Openbox"}) == 0; });
}

std::string VirtualDisplay::Pixels() const {
    return files::Read(folder / "Xvfb_screen0").value_or("");
}

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/zip.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;

/// Polls until the condition holds; false when it never does.
bool Eventually(const std::function<bool()>& condition) {
    for (int attempt = 0; attempt < 1200; ++attempt) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

/// A program run by `env`, which writes both its outputs to one file.
class Process {
public:
    Process(std::vector<std::string> command, Path outputFile) : output(std::move(outputFile)) {
        command.insert(command.begin(), {"env", "--default-signal", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"});
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        id = fork();
        if (id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(file, STDOUT_FILENO);
            dup2(file, STDERR_FILENO);
            execvp("env", arguments.data());
            _exit(EXIT_FAILURE);
        }
        close(file);
    }
    Process(const Process&) = delete;
    ~Process() { Stop(SIGTERM); }

    /// The exit status; -1 when a signal ended it, or it had to be killed.
    int Wait() {
        const auto hasEnded = [&] { return waitpid(id, &status, WNOHANG) != 0; };
        if (id > 0 && !Eventually(hasEnded)) {
            kill(id, SIGKILL);
            waitpid(id, &status, 0);
        }
        id = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Stop(int signal) {
        if (id > 0) kill(id, signal);
        return Wait();
    }

    std::string Output() const { return files::Read(output).value_or(""); }

private:
    Path output;
    pid_t id = 0;
    int status = 0;
};

/// The real program on a virtual X display, with a package of one scene: a square half as high as the window.
class GameWindow : public testing::Test {
protected:
    void SetUp() override {
        const char* scene = R"({"nodes": [
            {"position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 1, "background": "#aee0ff"}}},
            {"components": {"MeshRenderer": {"material": {"color": "#f488b7"}}}}]})";
        files::Write(folder.path / "package/resources.zip",
                     MakeZip({{"scenes/index.json", R"({"first": "Square"})"}, {"scenes/Square.scene", scene}}, false));
        const auto announced = [&] { return files::Read(folder.path / "display").value_or(""); };
        ASSERT_TRUE(Eventually([&] { return announced().ends_with('\n'); })) << server.Output();
        display = fmt::format("DISPLAY=:{}", std::stoi(announced()));
    }

    Process Start(const std::vector<std::string>& environment = {}, const std::vector<std::string>& options = {}) {
        std::vector<std::string> command = {display};
        command.insert(command.end(), environment.begin(), environment.end());
        command.push_back(BuildFolder() / "glimmerhoof");
        command.insert(command.end(), options.begin(), options.end());
        for (const std::string name : {"data", "package"}) {
            const std::string option = "--" + name + "-dir";
            if (!std::ranges::count(options, option)) command.insert(command.end(), {option, folder.path / name});
        }
        return {command, folder.path / fmt::format("output{}", ++runs)};
    }

    /// Waits until the display, whose pixels are the bytes B, G, R and one more, shows a square of that side.
    bool ShowsSquare(size_t side) const {
        return Eventually([&] {
            const std::string pixels = files::Read(folder.path / "Xvfb_screen0").value_or("");
            size_t count = 0;
            for (size_t at = 0; (at = pixels.find("\xb7\x88\xf4", at)) != std::string::npos; ++at) ++count;
            return count == side * side;
        });
    }

    TempFolder folder;
    Process server{{"sh", "-c", R"(exec Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1400x800x24 -fbdir "$0" \
                                   3>"$0/display")",
                    folder.path},
                   folder.path / "server"};
    std::string display;
    int runs = 0;
};

TEST_F(GameWindow, ShowsTheFirstSceneFollowsItsSizeAndQuitsCleanlyOnASignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        Process game = Start();
        ASSERT_TRUE(ShowsSquare(360)) << game.Output();
        Process resize({display, "xdotool", "search", "--name", "Glimmerhoof", "windowsize", "800", "600"},
                       folder.path / "xdotool");
        EXPECT_TRUE(ShowsSquare(300)) << resize.Output();
        EXPECT_EQ(game.Stop(signal), 0) << game.Output();
    }
}

TEST_F(GameWindow, FillsTheScreenAtOnceOrByF11AndQuitsCleanlyWhenClosed) {
    // Full screen is the window manager's to grant, so this display gets one.
    Process windowManager({display, "openbox", "--sm-disable"}, folder.path / "openbox");
    ASSERT_TRUE(Eventually([&] {
        return Process({display, "xdotool", "search", "--class", "Openbox"}, folder.path / "xdotool").Wait() == 0;
    })) << windowManager.Output();

    Process game = Start({}, {"--fullscreen"});
    ASSERT_TRUE(ShowsSquare(400)) << game.Output();
    const auto press = [&](const char* keys) {
        Process({display, "xdotool", "search", "--name", "Glimmerhoof", "windowactivate", "--sync", "key", keys},
                folder.path / "xdotool")
            .Wait();
    };
    press("F11");
    EXPECT_TRUE(ShowsSquare(360)) << game.Output();
    press("F11");
    EXPECT_TRUE(ShowsSquare(400)) << game.Output();
    press("alt+F4");
    EXPECT_EQ(game.Wait(), 0) << game.Output();
}

TEST_F(GameWindow, WhatKeepsTheGameFromStartingIsOneLineAndAFailure) {
    Process firstCopy = Start({}, {"--data-dir", folder.path / "taken"});
    ASSERT_TRUE(ShowsSquare(360)) << firstCopy.Output();

    const struct {
        std::vector<std::string> environment;
        std::vector<std::string> options;
        const char* says;
    } cases[] = {
        {{"DISPLAY=", "XDG_RUNTIME_DIR="}, {}, "no display"},
        {{"MESA_GLES_VERSION_OVERRIDE=2.0"}, {}, "OpenGL ES 3"},
        {{}, {"--package-dir", folder.path / "nowhere"}, "package is missing"},
        {{}, {"--data-dir", "/dev/null/saves"}, "cannot write"},
        {{}, {"--data-dir", folder.path / "taken"}, "another copy"},
        {{}, {"--scene", "Moon"}, "no scene called Moon"},
        {{}, {"--sparkles"}, "--sparkles"},
    };
    for (const auto& [environment, options, says] : cases) {
        Process game = Start(environment, options);
        EXPECT_EQ(game.Wait(), EXIT_FAILURE) << says;
        EXPECT_THAT(game.Output(), HasSubstr(says));
        EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
    }
}

}  // namespace

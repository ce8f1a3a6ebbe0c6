/*
 * Runs the built program as a separate process on a virtual display and judges it from outside, by
 * the pixels on the display, its output and its exit code. The package's square is half as high as
 * the window, so counting pixels of its colour tells the window's height. Starts within one test
 * share a data folder unless they name their own, which is how a later run finds the size that an
 * earlier one left.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/zip.h"
#include "support/virtual_display.h"

namespace {

using testing::HasSubstr;

/// The real program on a virtual X display, with a package of one scene: a square half as high as the window.
class GameWindow : public testing::Test {
protected:
    void SetUp() override {
        // The camera shows two units from bottom to top and the square is one unit high, so a 600
        // pixel window gives a side of 300.
        const char* scene = R"({"nodes": [
            {"position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 1, "background": "#aee0ff"}}},
            {"components": {"MeshRenderer": {"material": {"color": "#f488b7"}}}}]})";
        files::Write(folder.path / "package/resources.zip",
                     MakeZip({{"scenes/index.json", R"({"first": "Square"})"}, {"scenes/Square.scene", scene}}, false));
        ASSERT_FALSE(screen.Setting().empty()) << screen.ServerOutput();
    }

    Process Start(const std::vector<std::string>& environment = {}, const std::vector<std::string>& options = {}) {
        std::vector<std::string> command = environment;
        command.push_back(BuildFolder() / "glimmerhoof");
        command.insert(command.end(), options.begin(), options.end());
        // A folder that the test names in its options is left as it is; the other still gets its
        // default.
        for (const std::string name : {"data", "package"}) {
            const std::string option = "--" + name + "-dir";
            if (!std::ranges::count(options, option)) command.insert(command.end(), {option, folder.path / name});
        }
        return screen.Run(command);
    }

    /// Waits until the display, whose pixels are the bytes B, G, R and one more, shows a square of that side.
    bool ShowsSquare(size_t side) const {
        // The square's #f488b7 lies in memory as b7 88 f4. For a side of 360 exactly 129600 such
        // pixels must be there, so a partly drawn or half resized window keeps the wait going.
        return Eventually([&] {
            const std::string pixels = screen.Pixels();
            size_t count = 0;
            for (size_t at = 0; (at = pixels.find("\xb7\x88\xf4", at)) != std::string::npos; ++at) ++count;
            return count == side * side;
        });
    }

    TempFolder folder;
    // Needs the folder's path, so it must stay declared after the folder.
    VirtualDisplay screen{folder.path};
};

TEST_F(GameWindow, ShowsTheFirstSceneFollowsItsSizeAndQuitsCleanlyOnASignal) {
    // The sides run 360, then 600 / 2 = 300, which the second start must show again before it
    // becomes 700 / 2 = 350.
    const struct {
        int signal;
        const char* width;
        const char* height;
    } runs[] = {{SIGINT, "800", "600"}, {SIGTERM, "1000", "700"}};
    // Each start comes back at the size that the one before ended with.
    size_t side = 360;
    for (const auto& [signal, width, height] : runs) {
        Process game = Start();
        ASSERT_TRUE(ShowsSquare(side)) << game.Output();
        Process resize = screen.Run({"xdotool", "search", "--name", "Glimmerhoof", "windowsize", width, height});
        side = std::stoul(height) / 2;
        EXPECT_TRUE(ShowsSquare(side)) << resize.Output();
        EXPECT_EQ(game.Stop(signal), 0) << game.Output();
    }
}

TEST_F(GameWindow, FillsTheScreenAtOnceOrByF11AndQuitsCleanlyWhenClosed) {
    // Full screen is the window manager's to grant, so this display gets one.
    ASSERT_TRUE(screen.StartWindowManager());

    Process game = Start({}, {"--fullscreen"});
    // A side of 400 means 800 pixels of height, the whole display; 360 below is the 720 pixel
    // window.
    ASSERT_TRUE(ShowsSquare(400)) << game.Output();
    const auto press = [&](const char* keys) {
        screen.RunToEnd({"xdotool", "search", "--name", "Glimmerhoof", "windowactivate", "--sync", "key", keys});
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
    // The first copy must be up, and stay up through the loop, for its data folder to count as
    // taken.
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
        // A single newline means that nothing else was printed beside the message.
        EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
    }
}

}  // namespace

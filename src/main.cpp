/*
 * Reads the command line, starts the game and drives it frame by frame until the window or the
 * game asks to end. `main` fills `Options` through the parser and `Play` uses them. In `Play` the
 * components are registered before the loop is opened, and the window comes before the game
 * starts. A standard exception thrown on the way ends in `main`, which turns it into an exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "engine/audio/audio.h"
#include "engine/core/app.h"
#include "engine/core/frame.h"
#include "engine/platform/window.h"
#include "engine/scene/game_loop.h"
#include "host/host.h"
#include "register_game.h"
#include "start_game.h"

namespace {

constexpr const char* PROGRAM = "glimmerhoof";
constexpr const char* TITLE = "Glimmerhoof";

// An option that was not given leaves its text empty.
struct Options {
    bool fullscreen = false;
    std::string dataFolder;
    std::string packageFolder;
    std::string scene;
    bool console = false;
};

// The parser keeps references to the fields of `options` and writes them in `parse`, so `options`
// has to live until then.
void DescribeOptions(CLI::App& commandLine, Options& options) {
    commandLine.set_version_flag("--version", fmt::format("{} {}", TITLE, app::Version()),
                                 "Print the version and exit");
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen (F11 switches)");
    commandLine.add_option("--data-dir", options.dataFolder, "Keep saves in DIR and the cache in DIR/cache")
        ->type_name("DIR");
    commandLine.add_option("--package-dir", options.packageFolder, "Read the game's content from DIR")
        ->type_name("DIR");
    commandLine.add_option("--scene", options.scene, "Go on from the title menu to this scene")->type_name("NAME");
    // In other builds the parser does not know --console and rejects it.
    if (app::IsDevelopmentBuild()) {
        commandLine.add_flag("--console", options.console, "Keep the testers' console, which an error opens");
    }
}

void Play(const Options& options) {
    RegisterGame();
    game_loop::Open({.appName = PROGRAM,
                     .dataFolder = options.dataFolder,
                     .packageFolder = options.packageFolder,
                     .seed = std::random_device()()});
    Window window(TITLE, options.fullscreen);
    if (options.console) KeepConsoleFromTitle();
    StartGame(options.scene);
    audio::OpenSpeakers();
    while (!window.CloseRequested() && !app::IsQuitRequested()) {
        const float seconds = window.WaitForFrame(frame::TargetRate());
        window.PollEvents();
        // A window in the background is a game that has left a phone's screen: it pauses, and the host says so.
        const bool isInFront = window.HasFocus() && Window::IsShowing();
        // Told each frame, before `RunFrame`; the host passes on just the changes.
        host::SetFocused(isInFront);
        game_loop::SetPaused(!isInFront);
        game_loop::RunFrame(seconds);
        window.Present();
    }
    // `window` is still alive here and is destroyed only when `Play` returns.
    game_loop::Shutdown();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("A virtual-pet game for young children.", PROGRAM);
    DescribeOptions(commandLine, options);
    try {
        commandLine.parse(argc, argv);
        Play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version are thrown too. Their type derives from `std::exception`, so it must be
        // caught first, or they would end as errors.
        return commandLine.exit(helpOrVersion);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", PROGRAM, error.what());
        return EXIT_FAILURE;
    }
}

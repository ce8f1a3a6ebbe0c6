/*
 * Plays a script read from a file or standard input and prints one line of JSON for each command.
 * The options fill a `Player::Setup` before anything else happens, so a bad value ends the program
 * before a game exists. `Play` then feeds each stripped line to `Commands`, which drives the one
 * `Player`. The exit code sums up the whole run.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/core/wallclock.h"
#include "playtest/commands.h"

namespace {

struct Options {
    Player::Setup setup{.now = wallclock::Now()};
    std::string script;
};

// The trailing `%c` only catches leftovers: "1280x720" fills two fields and passes, "1280x720p"
// fills three and is refused, "1280" fills one. Five characters a number keep the values far from
// overflow.
Vec2i ParseSize(const std::string& text) {
    Vec2i size;
    char extra;
    const bool isWhole = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
    if (!isWhole || size.x <= 0 || size.y <= 0) throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT");
    return size;
}

double ParseMoment(const std::string& text) {
    const std::optional<double> moment = wallclock::FromText(text);
    if (!moment) throw CLI::ValidationError("--now", "expected \"YYYY-MM-DD HH:MM:SS\"");
    return *moment;
}

void DescribeOptions(CLI::App& commandLine, Options& options) {
    Player::Setup& setup = options.setup;
    commandLine.add_option("--data-dir", setup.dataFolder, "Keep saves in this folder")->required();
    commandLine.add_option("--package-dir", setup.packageFolder, "Read the game's content from this folder");
    commandLine.add_option("--seed", setup.seed, "Of the game's chance and the monkey's");
    commandLine.add_option_function<std::string>(
        "--size", [&](const std::string& text) { setup.size = ParseSize(text); }, "The screen, as in 1280x720");
    commandLine.add_option_function<std::string>(
        "--now", [&](const std::string& text) { setup.now = ParseMoment(text); }, "The local time at the start");
    commandLine.add_option("--scene", setup.scene, "Go on from the title menu to this scene");
    commandLine.add_flag("--log", setup.keepLog, "Keep the log on, whatever the game's settings say");
    commandLine.add_option("script", options.script, "By default, standard input")->check(CLI::ExistingFile);
}

// Turns a thrown error into an answer, so a failed command does not end the script.
Value Answer(Commands& commands, std::string_view command) {
    try {
        Value value = commands.Run(command);
        return Value::Map{{"ok", true}, {"value", std::move(value)}};
    } catch (const std::exception& error) {
        return Value::Map{{"ok", false}, {"error", error.what()}};
    }
}

/// Takes standard output for the answers alone: whatever the game prints goes to standard error from now on.
std::FILE* ClaimStandardOutput() {
    // The copy must be made first, as `dup2` then points the original descriptor at standard
    // error.
    std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return answers;
}

/// Whether every command succeeded and the engine caught nothing.
bool Play(const Player::Setup& setup, std::istream& script) {
    std::FILE* answers = ClaimStandardOutput();
    Player player(setup);
    Commands commands(player);
    bool succeeded = true;
    for (std::string line; std::getline(script, line);) {
        const std::string_view command = Commands::Strip(line);
        if (command.empty()) continue;
        const Value answer = Answer(commands, command);
        // One failure settles the result, yet the later commands still run.
        succeeded &= answer["ok"].AsBool();
        fmt::print(answers, "{}\n", answer.ToJson());
        // Lets a program at the other end of a pipe read each answer before it sends the next
        // command.
        std::fflush(answers);
        if (command == "quit") break;
    }
    // Comes before the count, so that exceptions caught during the shutdown can count too.
    player.Quit();
    return succeeded && CaughtExceptions() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Plays Glimmerhoof from a script, with no window.", "playtest");
    DescribeOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);

    std::ifstream file(options.script);
    return Play(options.setup, options.script.empty() ? std::cin : file) ? EXIT_SUCCESS : EXIT_FAILURE;
}

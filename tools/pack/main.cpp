/*
 * The command line of the packer, with one command that builds a package and one that draws an SVG
 * file. Each command binds its options to variables in main and does its work in a callback. The
 * callbacks run inside `parse`, so faults in the content surface there as exceptions and end in
 * exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <set>

#include "engine/core/text.h"
#include "pack/pipeline.h"
#include "pack/svg/preview.h"
#include "register_game.h"

namespace {

void AddBuildCommand(CLI::App& app, PackOptions& options) {
    CLI::App* command = app.add_subcommand("build", "Pack a content folder");
    command->add_option("content", options.content)->required()->check(CLI::ExistingDirectory);
    command->add_option("package", options.package)->required();
    command->add_option("--cache", options.cache, "By default pack-cache, beside the package")
        ->envname("GLIMMERHOOF_PACK_CACHE");
    command->callback([&options] {
        // Waits for the callback, since the package is known only after parsing. A package
        // "out/game" gives "out/pack-cache"; the option, or else the environment variable, takes
        // precedence.
        if (options.cache.empty()) options.cache = (options.package / "../pack-cache").lexically_normal();
        RegisterGame();
        PackContent(options);
    });
}

void AddDrawCommand(CLI::App& app, svg::Preview& preview, std::filesystem::path& png) {
    CLI::App* command = app.add_subcommand("draw", "Draw an SVG file as the game will show it");
    command->add_option("svg", preview.file)->required();
    command->add_option("png", png)->required();
    command->add_option("--scale", preview.scale, "Pixels to the unit")->check(CLI::PositiveNumber);
    command->add_option("--colors", preview.colors, "Such as \"coat:#aee0ff mane:#8f7bf0\"");
    command->add_option("--only", preview.only, "Top-level groups, with commas")->delimiter(',');
    command->add_option("--background", preview.background, "A colour, or none");
    command->add_flag("--grid", preview.grid, "Each picture of a sheet in a labelled cell");
    // The captured parameters are references to main's variables, so they outlive this function,
    // as they must until parsing.
    command->callback([&] { svg::WritePreview(preview, png); });
}

/// A fault in a file that many others include is told once.
void PrintFaults(std::string_view faults) {
    std::set<std::string> told;
    // The set only remembers; faults come out in the order in which they were first told.
    for (const std::string& fault : text::Split(faults, "\n")) {
        if (told.insert(fault).second) fmt::print(stderr, "{}\n", fault);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Turns content/ into the game's package");
    PackOptions options;
    svg::Preview preview;
    std::filesystem::path png;
    AddBuildCommand(app, options);
    AddDrawCommand(app, preview, png);
    app.require_subcommand(1);
    try {
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        PrintFaults(error.what());
        return 1;
    }
}

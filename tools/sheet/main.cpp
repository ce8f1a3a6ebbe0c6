/*
 * Runs the command-line tool that draws rigs, pictures or templates and saves them as PNG. The
 * options fill a Request, and the function chosen by the subject runs once for each name with a
 * Studio built on that request and the sheet. Paths of written files go to standard output, one
 * per line, while an exception's message goes to standard error and makes the exit status a
 * failure.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/assets/assets.h"
#include "engine/core/folders.h"
#include "engine/core/logs.h"
#include "engine/register.h"
#include "engine/scene/scenes.h"
#include "sheet/studio.h"

int main(int argc, char** argv) {
    // The keys are also the accepted values of the first argument, so the later lookup with at()
    // finds its entry. A new subject needs an entry here.
    const std::map<std::string, void (*)(Studio&, const std::string&)> subjects = {
        {"rig", ShootRig}, {"pictures", ShootPictures}, {"template", ShootTemplate}};
    std::string subject;
    Request request;
    std::string output = "sheet.png";
    std::string package;
    int width = 2000;
    bool alone = false;

    CLI::App line("Draws packaged content with the game's engine, as a contact sheet or as strips of frames.");
    line.add_option("subject", subject, "What to draw")->required()->check(CLI::IsMember(subjects));
    line.add_option("names", request.names, "Rigs, folders of pictures, or templates")->required();
    line.add_option("-o,--output", output, "The PNG to write; further pages are numbered");
    line.add_option("--skin", request.skins, "Skins, with commas, or all")->delimiter(',');
    line.add_option("--animation", request.animations, "A strip of each of these, or of all")->delimiter(',');
    line.add_option("--with", request.layers, "Animations to layer on top, or to pose skins with")->delimiter(',');
    line.add_option("--frames", request.frames, "Frames in a strip")->check(CLI::PositiveNumber);
    line.add_option("--seconds", request.seconds, "How long a template runs, or the moment at which skins are posed");
    line.add_flag("--bones", request.bones, "Marks a rig's joints");
    line.add_option("--scale", request.scale, "Magnification")->check(CLI::PositiveNumber);
    line.add_option("--width", width, "Pixels at which rows wrap")->check(CLI::PositiveNumber);
    line.add_option("--background", request.background, "#rrggbb");
    line.add_option("--package-dir", package, "By default the package beside this program");
    line.add_flag("--alone", alone, "Writes only the first picture, without label or margin, as for an icon");
    // On a parse error or a request for help this returns from main with the library's exit code,
    // before the engine is registered.
    CLI11_PARSE(line, argc, argv);

    int status = EXIT_SUCCESS;
    try {
        RegisterEngine();
        // The folder has to be chosen before the built-in assets are opened, or the option would
        // come too late for them.
        if (!package.empty()) folders::SetPackage(package);
        assets::OpenBuiltIn();
        // A template's references to the game's components, which are left out, would fill the log.
        logs::SetEnabled(subject != "template");
        ContactSheet sheet(width);
        Studio studio(request, sheet);
        // All names share one studio and one sheet, so their pictures follow one another in the
        // order given.
        for (const std::string& name : request.names) subjects.at(subject)(studio, name);
        if (alone) {
            fmt::print("{}\n", sheet.SaveFirst(output).string());
        } else {
            for (const Path& page : sheet.Save(output)) fmt::print("{}\n", page.string());
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "sheet: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    // Reached after a failure too, since the catch block lets control go on. The studio and the
    // sheet are gone by then, as they live inside the try block.
    scenes::DestroyAll();
    return status;
}

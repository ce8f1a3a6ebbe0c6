/*
 * Ends the app, either through the action published as "Quit" or when Escape is pressed.
 */
#include "shell/launch/launch_failure.h"

#include "engine/core/app.h"
#include "engine/platform/input.h"

void LaunchFailure::Describe(Type<LaunchFailure>& type) {
    type.Action("Quit", &LaunchFailure::Quit);
}

void LaunchFailure::OnFrame() {
    if (input::KeyPressed(Key::Escape)) Quit();
}

void LaunchFailure::Quit() {
    app::Quit();
}

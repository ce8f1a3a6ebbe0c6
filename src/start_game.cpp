/*
 * Requests the first scene at launch and listens for loaded scenes, to move on from the title or
 * to start the console there.
 */
#include "start_game.h"

#include "engine/core/app.h"
#include "engine/scene/scenes.h"
#include "shell/debug/daddy.h"

namespace {

constexpr std::string_view TITLE_SCENE = "Game";

void OpenAfterTitle(const std::string& scene) {
    if (!scenes::Exists(scene)) throw std::runtime_error("there is no scene called " + scene);
    scenes::Loaded().Add([scene, waiting = true](const std::string& loaded) mutable {
        // Other scenes leave the flag alone. The first load of the title uses it up, so a later
        // return to the title stays there.
        if (loaded != TITLE_SCENE || !std::exchange(waiting, false)) return;
        // A frame later, so that the title's components have started.
        app::Post([scene] { scenes::Load(scene); });
    });
}

}  // namespace

void StartGame(const std::string& scene) {
    if (!scene.empty() && scene != TITLE_SCENE) OpenAfterTitle(scene);
    scenes::Load(scenes::FirstName());
    scenes::Switch();
}

void KeepConsoleFromTitle() {
    scenes::Loaded().Add([](const std::string& loaded) {
        if (loaded == TITLE_SCENE) EngineToolBag::WhoIsYourDaddy::Daddy::Start();
    });
}

#pragma once

#include "engine/scene/component.h"

/// Where the game begins: it waits for the bundle store, brings up the launch screen and the application object, and
/// arms the developers' hidden switches.
class EngineGameLauncher : public Component {
private:
    void OnStart() override;
    Routine Launch();
};

#pragma once

#include "engine/platform/input.h"
#include "engine/scene/template.h"
#include "register_game.h"
#include "support/engine_test.h"

/// The game's components and templates with a camera and sound, but no room: as in a mini-game.
class GameInterface : public EngineTest {
protected:
    GameInterface() {
        RegisterGame();
        UsePackage("package");
        Make(R"({"position": [0, 0, -10], "components": {"Camera": {}}})");
        Add("services/sound");
        canvas = Add("ui/canvas");
        RunFrames();
    }

    static Node& Add(std::string_view name, Node* parent = nullptr) {
        return Instantiate(assets::Load<Template>(name), parent);
    }

    static void Send(InputEvent event) {
        input::Push(std::move(event));
        RunFrames();
    }

    Ref<Node> canvas;
};

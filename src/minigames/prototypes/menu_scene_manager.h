#pragma once

#include "engine/scene/component.h"

/// The prototype menu's buttons open a scene by its name.
class MenuSceneManager : public Component {
public:
    static void Describe(Type<MenuSceneManager>& type);

    void LoadScene(const std::string& name);
};

#pragma once

#include "engine/scene/component.h"

class Renderer;

/// Destroys its node once it has been in view and has left it.
class DestroyIfInvisible : public Component {
private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<Renderer> picture;
    bool wasSeen = false;
};

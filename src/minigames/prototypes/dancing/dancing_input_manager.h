#pragma once

#include "engine/scene/component.h"

class Camera;
class QuovTouch;

/// Hands a press on the dance floor to what lies under it.
class DancingInputManager : public Component {
public:
    static void Describe(Type<DancingInputManager>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Camera> gameCamera;
    std::shared_ptr<QuovTouch> mouseTouch;
};

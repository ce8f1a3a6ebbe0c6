#pragma once

#include "engine/scene/component.h"

class Camera;
class JumperControllerV2;

/// Fits the jumper's view to a 4:3 screen, which is narrower than the tower needs.
class JumperCamera : public Component {
public:
    static void Describe(Type<JumperCamera>& type);

private:
    void OnCreate() override;

    Ref<Camera> mainCam;
    Ref<Node> groundObj;
    float camSize = 10;
    float yAdjust = -1;
    float groundScaleAdjust = 1.2f;
    /// How far above the creature the 4:3 view centres, so that the row it stands on clears the tall jump buttons.
    Ref<JumperControllerV2> game;
    float followHeight = 4;
};

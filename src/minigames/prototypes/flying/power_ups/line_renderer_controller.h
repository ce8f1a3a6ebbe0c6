#pragma once

#include "engine/scene/component.h"

class LineRenderer;

/// A line from its node that flashes for a moment each time it is drawn.
class LineRendererController : public Component {
public:
    static void Describe(Type<LineRendererController>& type);

    void DrawLineToPoint(Vec3 point);
    void ShowLine(bool show);

protected:
    virtual void Init();
    virtual void UpdateCall() {}

private:
    void OnStart() override;
    void OnFrame() override;

    Color color{1, 0.4f, 0.7f, 1};
    float pulseDuration = 0.2f;
    Ref<LineRenderer> lineRenderer;
    bool initialized = false;
    float timer = 0;
    bool isShowed = false;
};

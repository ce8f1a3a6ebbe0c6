#pragma once

#include "engine/ui/canvas.h"

/// Gives a layer of sprites the scale of a camera's canvas, so that the two line up.
class GameViewLayerScalar : public Component {
public:
    static void Describe(Type<GameViewLayerScalar>& type) {
        type.Field("referenceCanvas", &GameViewLayerScalar::referenceCanvas);
    }

    Ref<Canvas> referenceCanvas;

private:
    void OnCreate() override { TakeScale(); }
    void OnStart() override { TakeScale(); }

    void TakeScale() {
        if (!referenceCanvas) return;
        referenceCanvas->FitToView();
        Owner().SetLocalScale(referenceCanvas->Owner().LocalScale() * PIXELS_PER_UNIT);
    }
};

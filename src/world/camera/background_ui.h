#pragma once

#include "engine/scene/component.h"

class UiImage;
class UiRect;

/// Keeps a background picture as high as the canvas, and stretches it only where the canvas is wider than it.
class BackgroundUI : public Component {
public:
    static void Describe(Type<BackgroundUI>& type);

private:
    void OnFrame() override;

    Ref<UiRect> canvasTransform;
    Ref<UiImage> img;
};

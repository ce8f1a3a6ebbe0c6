#pragma once

#include "engine/scene/component.h"

/// In its first frame, makes its rectangle as high as the entries of a list are spread.
class CanvasContainerResize : public Component {
public:
    static void Describe(Type<CanvasContainerResize>& type);

private:
    void OnFrame() override;

    Ref<Node> contentTransform;
    bool updated = false;
};

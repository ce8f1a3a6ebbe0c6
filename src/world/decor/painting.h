#pragma once

#include "engine/core/files.h"
#include "engine/scene/component.h"

class SpriteRenderer;

/// A frame on the wall for one picture of the colouring book. The picture's file is the only record of it.
class Painting : public Component {
public:
    static void Describe(Type<Painting>& type);

    static Path FileOf(int pictureIndex);

    /// Shows the picture and makes room for it, or with no picture destroys its node.
    void InitPainting();

    /// Until `InitPainting` has found a picture, it takes up no room.
    bool willDestroy = true;

private:
    Ref<SpriteRenderer> rend;
    /// Sliced, and fitted round the picture.
    Ref<SpriteRenderer> frame;
    int pictureIndex = 0;
    /// The picture is scaled to fit into this.
    Vec2 maxSize{1};
    float frameWidth = 0;
};

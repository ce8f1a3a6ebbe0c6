#pragma once

#include "engine/scene/component.h"

class Camera;

/// The ranges behind the mountain runner's hillside. It hangs under the camera and grows with its view, so that the
/// backdrop always fills the screen alike, and each layer slides by a share of the distance run, wrapping round its
/// repeating picture, the farther the slower.
class MountainBackdrop : public Component {
public:
    struct Layer {
        Ref<Node> node;
        /// Of the distance run; 0 stays put.
        float rate = 0;
        /// The run after which its picture repeats, in the backdrop's units; 0 for the width of its picture.
        float period = 0;

        static void Describe(Type<Layer>& type);
    };

    static void Describe(Type<MountainBackdrop>& type);

private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<Camera> camera;
    /// The camera's half-height at which the backdrop shows at its own size.
    float referenceSize = 3.6f;
    std::vector<Layer> layers;

    std::vector<float> homes;
};

#pragma once

#include "engine/scene/component.h"

/// One layer of a background section: how much of the climb it keeps up with, and how deep it lies.
struct BackgroundLayer {
    static void Describe(Type<BackgroundLayer>& type);

    /// 0 passes by with the platforms; 1 stays put, as the far sky does.
    float distance = 0.5f;
    float distanceFromCam = 25;
};

/// A section of the jumper's backdrop, put under the camera, which is seen around one stretch of the climb: the meadow
/// at the start, the clouds over and over, the stars high up. Layer i is child i. A section that goes hand over hand
/// with another jumps ahead once it is left behind, so that two of them make an endless backdrop.
class BackgroundChunk : public Component {
public:
    static void Describe(Type<BackgroundChunk>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    void SetShown(bool shown);
    void PlaceLayers(float cameraY, int worldChunk);

    std::vector<BackgroundLayer> layers;
    /// The world shift that the section belongs to.
    int chunkIndex = 0;
    int visibilityDistance = 2;
    bool handOverHand = false;
    bool active = true;
    std::vector<float> homes;
};

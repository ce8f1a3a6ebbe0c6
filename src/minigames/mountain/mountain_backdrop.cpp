/*
 * Scales the backdrop with the camera's view and slides its layers by the distance run. It works
 * in the late frame, after the runner's own frame step has set the camera's place and size.
 */
#include "minigames/mountain/mountain_backdrop.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/mountain/mountain_generator.h"

void MountainBackdrop::Layer::Describe(Type<Layer>& type) {
    type.Field("node", &Layer::node).Field("rate", &Layer::rate).Field("period", &Layer::period);
}

void MountainBackdrop::Describe(Type<MountainBackdrop>& type) {
    using Self = MountainBackdrop;
    type.Field("camera", &Self::camera)
        .Field("referenceSize", &Self::referenceSize)
        .Field("layers", &Self::layers)
        .Check([](const Self& self) {
            if (self.referenceSize <= 0) throw DataError("the backdrop's reference size must be above 0");
        });
}

void MountainBackdrop::OnStart() {
    for (Layer& layer : layers) {
        // Stored before the skip below, so that homes and layers share the same index.
        homes.push_back(layer.node->LocalPosition().x);
        if (layer.period > 0) continue;
        const auto* picture = layer.node->Get<SpriteRenderer>();
        if (picture && picture->sprite) layer.period = picture->sprite->size.x / PIXELS_PER_UNIT;
    }
}

void MountainBackdrop::OnLateFrame() {
    Owner().SetLocalScale(Vec3(Vec2(camera->orthographicSize / referenceSize), 1));
    const MountainGenerator* hillside = MountainGenerator::instance.Get();
    // The camera jumps back with each shift of the world; adding the total shift keeps the run
    // growing evenly, so the layers do not jump.
    const float run = camera->Owner().Position().x + (hillside ? hillside->Shifted() : 0);
    for (size_t index = 0; index < layers.size(); ++index) {
        const Layer& layer = layers[index];
        if (layer.rate == 0 || layer.period <= 0) continue;
        // With home 0, period 10 and rate 0.5, a run of 14 gives 0 + 5 - 7 = -2, and a run of 20
        // wraps round to 5.
        Vec3 at = layer.node->LocalPosition();
        // Within half a period either side of its home, so that a picture as wide as the view and one period covers it.
        at.x = homes[index] + layer.period / 2 - std::fmod(run * layer.rate, layer.period);
        layer.node->SetLocalPosition(at);
    }
}

/*
 * Shows a backdrop section while the climb is near its chunk, and slides its layers at different
 * rates to give depth. Each frame compares the section's `chunkIndex` with the game's, switches
 * the children or jumps ahead, then places the layers from the heights recorded at creation.
 */
#include "minigames/jumper/background_chunk.h"

#include "minigames/jumper/jumper_controller.h"

void BackgroundLayer::Describe(Type<BackgroundLayer>& type) {
    type.Field("distance", &BackgroundLayer::distance).Field("distanceFromCam", &BackgroundLayer::distanceFromCam);
}

void BackgroundChunk::Describe(Type<BackgroundChunk>& type) {
    type.Field("layers", &BackgroundChunk::layers)
        .Field("chunkIndex", &BackgroundChunk::chunkIndex)
        .Field("visibilityDistance", &BackgroundChunk::visibilityDistance)
        .Field("handOverHand", &BackgroundChunk::handOverHand)
        .Watch("active", &BackgroundChunk::active);
}

void BackgroundChunk::OnCreate() {
    for (const auto& child : Owner().Children()) homes.push_back(child->LocalPosition().y);
}

void BackgroundChunk::OnFrame() {
    const JumperControllerV2* game = JumperControllerV2::instance.Get();
    if (!game) return;
    const int world = game->chunkIndex;
    const int reach = visibilityDistance;

    if (handOverHand) {
        if (chunkIndex >= world - reach && !active) SetShown(true);
        // With a reach of 2, section 0 jumps to 4 when the world reaches 2, and a partner at 2
        // jumps to 6 when it reaches 4.
        if (chunkIndex <= world - reach) chunkIndex += 2 * reach;
    } else {
        SetShown(chunkIndex >= world - reach && chunkIndex <= world + reach);
    }
    if (active) PlaceLayers(Owner().Parent() ? Owner().Parent()->Position().y : 0, world);
}

void BackgroundChunk::SetShown(bool shown) {
    // Only the children are switched: this component's own `OnFrame` is what shows them again.
    if (shown == active) return;
    active = shown;
    for (const auto& child : Owner().Children()) child->SetActive(shown);
}

// The section hangs under the camera: a layer sinks as the climb goes on, the slower the farther it is.
void BackgroundChunk::PlaceLayers(float cameraY, int worldChunk) {
    const float repositionDistance = JumperControllerV2::instance->repositionDistance;
    // Each world shift since the section's own chunk counts as one `repositionDistance`. For a
    // section still ahead this can be negative, which puts its layers above their homes.
    const float climbed = cameraY + repositionDistance * static_cast<float>(worldChunk - chunkIndex);
    // The shortest of the three bounds the loop, so a child without layer data or a recorded home
    // stays where it is.
    const int count = std::min({static_cast<int>(layers.size()), Owner().ChildCount(), static_cast<int>(homes.size())});
    for (int index = 0; index < count; ++index) {
        const BackgroundLayer& layer = layers[index];
        // Starts from the recorded home, not the current height, so nothing adds up over frames.
        // After a climb of 10, a layer with distance 0.5 lies 5 below its home.
        const float y = homes[index] - climbed * (1 - layer.distance);
        Owner().Child(index).SetLocalPosition({0, y, layer.distanceFromCam});
    }
}

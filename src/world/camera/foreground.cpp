/*
 * Places a floor box and three wall boxes round a floor whose length and depth are given in tens
 * of units. Resize turns the angle of the side walls into a sideways offset, and ResizeColliders
 * derives the size and center of each box from it.
 */
#include "world/camera/foreground.h"

#include "engine/physics/3d/box_collider.h"

namespace {

constexpr float UNIT = 10;
/// So thick that nothing is thrown through.
constexpr float THICKNESS = 20;
constexpr float WALL_SIZE = 60;

void Fit(const Ref<BoxCollider>& box, Vec3 size, Vec3 center) {
    if (!box) return;
    box->size = size;
    box->center = center;
}

}  // namespace

void Foreground::Describe(Type<Foreground>& type) {
    type.Field("sceneLength", &Foreground::sceneLength)
        .Field("sceneDepth", &Foreground::sceneDepth)
        .Field("sideWallAngle", &Foreground::sideWallAngle)
        .Field("bottomCollider", &Foreground::bottomCollider)
        .Field("backCollider", &Foreground::backCollider)
        .Field("leftCollider", &Foreground::leftCollider)
        .Field("rightCollider", &Foreground::rightCollider);
}

void Foreground::Resize() {
    // With the default values this is tan(-10°) * 0.5 * 10, about -0.88; a negative offset moves
    // the side walls outwards.
    ResizeColliders(std::tan(glm::radians(-sideWallAngle)) * sceneDepth * UNIT);
}

void Foreground::ResizeColliders(float sideWallOffsetX) {
    // The center of a side wall lies half a thickness beyond the edge, so that its inner face is
    // on the edge: 15 + 0.88 + 10 = 25.88, with the face at 15.88. `width` then reaches the outer
    // faces of both walls.
    const float sideX = sceneLength * UNIT / 2 - sideWallOffsetX + THICKNESS / 2;
    const float width = 2 * sideX + THICKNESS;
    // Centered half a thickness down, so that the floor's top is at y 0.
    Fit(bottomCollider, {width, THICKNESS, THICKNESS}, {0, -THICKNESS / 2, 0});
    Fit(backCollider, {width, WALL_SIZE, THICKNESS}, {0, THICKNESS / 2, sceneDepth * UNIT + THICKNESS / 2});
    Fit(leftCollider, {THICKNESS, WALL_SIZE, WALL_SIZE}, {-sideX, 0, 0});
    Fit(rightCollider, {THICKNESS, WALL_SIZE, WALL_SIZE}, {sideX, 0, 0});
}

/*
 * Works out how wide the room must be and keeps positions inside it. GetRoomWidth gathers the
 * outermost x of decorations, gifts and babies, ExtendRoom adds the margin and PlaceWalls moves
 * the walls to match, so a change to those things should be followed by ExtendRoom. The rest
 * answers what lies at a point, in a box or in the camera's view.
 */
#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/baby/base_baby_behaviour.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/render/camera.h"
#include "world/decor/items_display.h"
#include "world/decor/painting.h"
#include "world/decor/trophies.h"
#include "world/world.h"

namespace {

// The span starts from this, so even an empty home reaches from -12 to 8, which gives widths of 18
// and 14 with the margin.
constexpr XSpan SMALLEST_ROOM{-12, 8};
/// Between the outermost thing and the room's end.
constexpr float ROOM_MARGIN = 6;
/// From the room's end to its wall, and from there to a restored adult.
constexpr float WALL_INSET = 1;
constexpr float WALL_Y = 2.1f;
constexpr float WALL_Z = 5;
/// The outermost places that anything has in a sound game.
constexpr Vec3 HOME_MIN{-57, -2.2f, -6};
constexpr Vec3 HOME_MAX{58, 6, 5};

}  // namespace

// Returns two distances from x = 0, left first, both positive and cut to whole numbers. A span
// from -14.7 to 9.2 gives 14 and 9; ExtendRoom turns these into 20 and 15, and the walls stand at
// -19 and 14.
Vec2 World::GetRoomWidth() const {
    XSpan span = SMALLEST_ROOM;
    span.Include(ItemsDisplay::instance->GetMinMax());
    span.Include(trophies->GetMinMax());
    for (const auto& painting : paintings) {
        if (painting && !painting->willDestroy) span.Include(painting->Owner().Position().x);
    }
    for (const GiftData& gift : listGifts.list) {
        if (gift.go) span.Include(gift.go->Position().x);
    }
    for (const auto& baby : babyAnimals) {
        if (baby) span.Include(baby->Owner().Position().x);
    }
    return {std::trunc(-span.min), std::trunc(span.max)};
}

void World::ExtendRoom() {
    const Vec2 width = GetRoomWidth();
    roomWidthLeft = width[0] + ROOM_MARGIN;
    roomWidthRight = width[1] + ROOM_MARGIN;
    PlaceWalls();
}

// Makes sure that x fits too, without shrinking the other side: for x = -20 the left width becomes
// at least 26. The next plain ExtendRoom drops this extra space.
void World::ExtendRoomWidth(float x) {
    ExtendRoom();
    roomWidthLeft = std::max(roomWidthLeft, ROOM_MARGIN - x);
    roomWidthRight = std::max(roomWidthRight, x + ROOM_MARGIN);
    PlaceWalls();
}

void World::PlaceWalls() {
    leftWall->SetLocalPosition({WALL_INSET - roomWidthLeft, WALL_Y, WALL_Z});
    rightWall->SetLocalPosition({roomWidthRight - WALL_INSET, WALL_Y, WALL_Z});
}

Vec3 World::WithinHome(Vec3 pos) {
    return glm::clamp(pos, HOME_MIN, HOME_MAX);
}

// Regions may overlap; the lowest maxZ among those that contain x then wins.
Vec3 World::ApplyPosRestrictions(Vec3 pos) const {
    for (const SpawnClampPositionZ& region : spawnRestrictions) {
        if (pos.x >= region.minMaxX[0] && pos.x <= region.minMaxX[1]) pos.z = std::min(pos.z, region.maxZ);
    }
    return pos;
}

void World::AdjustAnimalPosBasedOnRoomBoundaries() {
    const float left = leftWall->Position().x + WALL_INSET;
    const float right = rightWall->Position().x - WALL_INSET;
    for (const auto& animal : animals) {
        const Vec3 pos = animal->Owner().Position();
        const float inside = Clamp(pos.x, left, right);
        // Animals already between the walls keep their place, and the depth limits are applied
        // only to those that are moved.
        if (inside != pos.x) animal->Owner().SetPosition(ApplyPosRestrictions({inside, pos.y, pos.z}));
    }
}

// Compares x alone, against half the width of the view. A positive margin narrows the view, so
// objects near the edge count as outside.
bool World::ObjectIsInCameraView(const Node& object, float margin) {
    const Camera& camera = *Camera::Main();
    return std::abs(object.Position().x - camera.Owner().Position().x) <=
           camera.orthographicSize * camera.Aspect() - margin;
}

Node* World::GetCollisionObject(Vec3 pos) {
    for (const Collider2D* collider : physics2d::AllAt(Vec2(pos))) {
        if (!collider->Owner().GetInParents<BaseAnimalBehaviour>()) return &collider->Owner();
    }
    return nullptr;
}

// The object's position is taken as screen coordinates and converted, while its local scale serves
// as the box size in world units.
Node* World::GetOverlapBoxObj(const Node& object) {
    const Vec2 center(instance->gameCamera->ScreenToWorld(Vec2(object.Position())));
    const auto colliders = physics2d::AllInBox(center, Vec2(object.LocalScale()));
    return colliders.empty() ? nullptr : &colliders.front()->Owner();
}

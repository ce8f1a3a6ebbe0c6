/*
 * Moves its node to one of nine places in the safe area. Refresh runs each frame and compares a
 * snapshot of what counts with the one last applied; on a difference, ApplySafeArea finds the
 * place in pixels and has the camera turn it into a world position.
 */
#include "foundation/layout/game_view_anchor.h"

#include "engine/platform/screen.h"

namespace {

/// By `GameViewAnchorPos`, in fractions of the safe area.
const std::array<Vec2, 9> PLACES = {
    {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {1, 0}, {0.5f, 0.5f}}};

}  // namespace

void GameViewAnchor::Describe(Type<GameViewAnchor>& type) {
    type.Field("ConformX", &GameViewAnchor::ConformX)
        .Field("ConformY", &GameViewAnchor::ConformY)
        .Field("followCamera", &GameViewAnchor::followCamera)
        .Field("anchorPostion", &GameViewAnchor::anchorPostion)
        .Field("Sim", &GameViewAnchor::Sim);
}

GameViewAnchor::Circumstances GameViewAnchor::Now(const Rect& area) const {
    return {area, anchorPostion, screen::Size(), Owner().Scale()};
}

void GameViewAnchor::Refresh() {
    const Rect area = GetSafeArea();
    if (lastApplied != Now(area)) ApplySafeArea(area);
}

void GameViewAnchor::ApplySafeArea(Rect area) {
    if (!followCamera) followCamera = Camera::Main();
    if (!followCamera) return;
    // Holds the area before Conform, because Refresh compares that one. Without a camera nothing
    // is recorded, so the next frame tries again.
    lastApplied = Now(area);

    area = safe_areas::Conform(area, ConformX, ConformY);
    const Vec2 pixel = area.Min() + area.Size() * PLACES.at(static_cast<size_t>(anchorPostion));
    Owner().SetPosition(followCamera->ViewportToWorld(pixel / screen::Size()));
    // Keeps x and y, and puts the node at depth 0 within its parent.
    Owner().SetLocalPosition(Vec3(Vec2(Owner().LocalPosition()), 0));
    safe_areas::LogApplied(Owner(), area);
}

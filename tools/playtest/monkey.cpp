/*
 * Makes random gestures through the public calls of `Player` until the given time has passed on
 * the game's clock. Each round picks a point, gives it up if a touch there could quit, and
 * otherwise taps, drags or throws, then rests.
 */
#include "playtest/monkey.h"

#include "engine/core/frame.h"
#include "engine/physics/2d/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/control.h"
#include "engine/ui/ui.h"
#include "world/touch/quov_touch.h"

namespace {

constexpr float TAP_SHARE = 0.6f;
constexpr float DRAG_SHARE = 0.25f;
constexpr float THROW_SECONDS = 0.1f;
constexpr float LONGEST_DRAG = 1.2f;
constexpr float LONGEST_REST = 0.6f;

// The touchable part may sit on a parent of the collider's node.
bool AnswersTouches(const Node& node) {
    return node.Get<Control>() || (Camera::Main() && node.Get<Collider2D>() && node.GetInParents<ITouchable>());
}

bool WouldQuit(Vec2 point) {
    for (const Node* node = ui::Raycast(point); node; node = node->Parent()) {
        if (node->HasTag("Quit")) return true;
    }
    return false;
}

}  // namespace

void Monkey::Play(double seconds) {
    player.Start();
    // An earlier command may have left the finger down, and `Press` would then throw.
    if (player.IsPressing()) player.Release();
    const double end = frame::RealTime() + seconds;
    while (frame::RealTime() < end) {
        MakeGesture();
        // The added frame keeps the game running even when the gesture was given up and the rest
        // is zero.
        player.Wait(Player::FRAME + chance.Real(0, LONGEST_REST));
    }
}

void Monkey::MakeGesture() {
    const Vec2 start = PickPoint();
    if (WouldQuit(start)) return;
    // Below 0.6 is a tap, below 0.85 a drag, and the rest are throws.
    const float kind = chance.Real();
    if (kind < TAP_SHARE) return player.Tap(start);

    const float seconds = kind < TAP_SHARE + DRAG_SHARE ? chance.Real(THROW_SECONDS, LONGEST_DRAG) : THROW_SECONDS;
    player.Drag(start, PickPoint(), seconds);
}

Vec2 Monkey::PickPoint() {
    std::vector<Vec2> aims;
    if (chance.Int(0, 2) == 0) {
        for (Node* node : scenes::ActiveNodes()) {
            const Spot spot(*node);
            if (AnswersTouches(*node) && spot.IsOnScreen()) aims.push_back(spot.Screen());
        }
    }
    if (!aims.empty()) return aims[chance.Int(0, static_cast<int>(aims.size()))];
    // Drawn in a statement of its own, since C++ does not fix the order in which arguments are
    // evaluated.
    const int x = chance.Int(0, screen::Width());
    return Vec2(x, chance.Int(0, screen::Height()));
}

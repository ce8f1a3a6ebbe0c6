#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "world/touch/quov_touch.h"

class CameraMovement;
class Collider2D;

enum class GameType { MainMap, Basketball, HatDecoration };

/// The touch router. It hands each new touch to what it began on (the interface, else a 2D collider, else the camera)
/// and keeps the touch's record up to date until the finger is lifted.
class InputManager : public Component {
public:
    static inline Ref<InputManager> instance;

    static void Describe(Type<InputManager>& type);

    /// Gives the touch to the `ITouchable` on the node or nearest above it; false when there is none.
    static bool MatchObject(const Node& node, const std::shared_ptr<QuovTouch>& touch);
    /// The nearest collider under a screen point, or null.
    Collider2D* Raycast(Vec2 screenPoint) const;

    /// Fires before each new touch is routed.
    Event<> touchBegan;

private:
    void OnCreate() override;
    void OnFrame() override { ManageTouches(); }

    void ManageTouches();
    /// False when nothing wants to follow the touch.
    bool Route(const std::shared_ptr<QuovTouch>& touch);
    void Follow(QuovTouch& record);

    GameType gameType = GameType::MainMap;
    Ref<Camera> gameCamera;
    Ref<CameraMovement> camMov;
    std::vector<std::shared_ptr<QuovTouch>> touches;
};

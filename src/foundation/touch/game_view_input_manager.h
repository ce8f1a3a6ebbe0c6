#pragma once

#include "engine/render/camera.h"

/// Turns the pointer on 2D colliders into the messages "OnDown", "OnMove", "OnClick", "OnClickNone" and "OnUp".
/// The actions of those names may take a `TouchEvent`.
class GameViewInputManager : public Component {
public:
    /// Its points are in the world.
    struct TouchEvent {
        static void Describe(Type<TouchEvent>& type);

        Vec3 pressPosition;
        Vec3 position;
        /// Since the last move.
        Vec3 delta;
        Ref<Node> pressObject;
        Ref<Node> pointerOnObject;
    };

    static void Describe(Type<GameViewInputManager>& type);

    void OnTouchDown();
    void OnTouchMove();
    void OnTouchUp();
    /// To the `messageReceiver`; without one, to the node under the pointer and the one that was pressed.
    void SendTouchMessage(std::string_view method);

    /// Whether presses on the interface are ignored.
    bool isCheckOnUI = true;
    LayerMask layerMask;
    /// The main camera when empty.
    Ref<Camera> raycastCamera;
    Ref<Node> messageReceiver;
    /// The longest press that is still a click, in seconds.
    float clickDelta = 0.5f;

private:
    void OnFrame() override;

    Vec3 PointerInWorld() const;
    Node* NodeUnder(Vec3 point) const;

    TouchEvent m_event;
    bool m_isTouchDown = false;
    double pressTime = 0;
};

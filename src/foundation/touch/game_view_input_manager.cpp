/*
 * Turns a single touch into messages to nodes: "OnDown", "OnMove", "OnClick" or "OnClickNone", and
 * "OnUp". `OnFrame` picks the step, and the steps share `m_event`, which is begun at the press,
 * updated by each move and cleared after the release. The messages go to `messageReceiver` when
 * there is one, else to the node under the pointer and the pressed node.
 */
#include "foundation/touch/game_view_input_manager.h"

#include "engine/core/frame.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/scene/node_address.h"
#include "foundation/touch/input_tool.h"

void GameViewInputManager::TouchEvent::Describe(Type<TouchEvent>& type) {
    type.Field("pressPosition", &TouchEvent::pressPosition)
        .Field("position", &TouchEvent::position)
        .Field("delta", &TouchEvent::delta)
        .Field("pressObject", &TouchEvent::pressObject)
        .Field("pointerOnObject", &TouchEvent::pointerOnObject);
}

void GameViewInputManager::Describe(Type<GameViewInputManager>& type) {
    type.Field("isCheckOnUI", &GameViewInputManager::isCheckOnUI)
        .Field("layerMask", &GameViewInputManager::layerMask)
        .Field("raycastCamera", &GameViewInputManager::raycastCamera)
        .Field("messageReceiver", &GameViewInputManager::messageReceiver)
        .Field("clickDelta", &GameViewInputManager::clickDelta);
}

void GameViewInputManager::OnFrame() {
    if (!raycastCamera) raycastCamera = Camera::Main();
    if (!raycastCamera || input::Touches().size() != 1) return;
    if (isCheckOnUI && ZQLibraryUI::InputTool::CheckMouseOnUI()) return;

    if (input::PointerPressed()) {
        m_isTouchDown = true;
        OnTouchDown();
    } else if (m_isTouchDown && input::PointerReleased()) {
        m_isTouchDown = false;
        OnTouchUp();
    }
    // Stands after the release branch, which clears the flag, so no move follows an "OnUp".
    if (m_isTouchDown && input::PointerHeld()) OnTouchMove();
}

void GameViewInputManager::OnTouchDown() {
    pressTime = frame::RealTime();
    const Vec3 point = PointerInWorld();
    m_event = {.pressPosition = point, .position = point, .pressObject = NodeUnder(point)};
    // `pointerOnObject` is still empty here, so without a `messageReceiver` only the pressed node
    // hears this. A press on nothing sends no "OnDown", but its moves and release are still sent.
    if (m_event.pressObject) SendTouchMessage("OnDown");
}

void GameViewInputManager::OnTouchMove() {
    const Vec3 point = PointerInWorld();
    // `exchange` stores the new point and returns the old one: from (1, 2) to (4, 6) the delta is
    // (3, 4).
    m_event.delta = point - std::exchange(m_event.position, point);
    m_event.pointerOnObject = NodeUnder(point);
    SendTouchMessage("OnMove");
}

void GameViewInputManager::OnTouchUp() {
    m_event.position = PointerInWorld();
    m_event.pointerOnObject = NodeUnder(m_event.position);
    // Distance does not count: a pointer that leaves and comes back in time still clicks. Two
    // empty nodes are equal too and give "OnClickNone", which only a `messageReceiver` can hear.
    if (frame::RealTime() - pressTime < clickDelta && m_event.pointerOnObject == m_event.pressObject) {
        SendTouchMessage(m_event.pressObject ? "OnClick" : "OnClickNone");
    }
    SendTouchMessage("OnUp");
    // Cleared last, because both messages above are built from it.
    m_event = {};
}

void GameViewInputManager::SendTouchMessage(std::string_view method) {
    const auto sendTo = [&](const Ref<Node>& receiver) {
        if (!receiver) return;
        Value event = Codec<TouchEvent>::Write(m_event, {});
        // The two nodes travel as addresses, which replace whatever the codec wrote for them.
        event.Set("pressObject", AddressOf(m_event.pressObject.Get()));
        event.Set("pointerOnObject", AddressOf(m_event.pointerOnObject.Get()));
        receiver->Send(method, event);
    };
    if (messageReceiver) return sendTo(messageReceiver);
    sendTo(m_event.pointerOnObject);
    // A node that is both pressed and under the pointer gets the message once.
    if (m_event.pressObject != m_event.pointerOnObject) sendTo(m_event.pressObject);
}

Vec3 GameViewInputManager::PointerInWorld() const {
    return raycastCamera->ScreenToWorld(input::PointerPosition());
}

Node* GameViewInputManager::NodeUnder(Vec3 point) const {
    const Collider2D* collider = physics2d::At(point, layerMask);
    return collider ? &collider->Owner() : nullptr;
}

#include "minigames/mountain/player_controller.h"

#include "engine/core/frame.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/physics/2d/rigid_body_2d.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "minigames/mountain/mountain_generator.h"

namespace {

constexpr float FEET_REACH = 0.9f;
constexpr float SLAM_SPEED = 20;
/// How nearly head-on a slam must be.
constexpr float HEAD_ON = -0.8f;
constexpr float MIN_VIEW = 5;
constexpr float ZOOM = 1.6f;
constexpr float LEAD = 0.8f;
/// Room kept behind the runner for its tail, however narrow the screen.
constexpr float ROOM_BEHIND = 1.5f;
/// A screen narrower than this shows as much of the hills across as one this wide, and more of them above and below.
constexpr float NARROWEST_ASPECT = 4.0f / 3.0f;
/// The publisher's intro, which comes before the room.
constexpr int FIRST_SCENE = 0;

}  // namespace

void PlayerController::Describe(Type<PlayerController>& type) {
    using Self = PlayerController;
    type.Field("body", &Self::body)
        .Field("bodyTransform", &Self::bodyTransform)
        .Field("cam", &Self::cam)
        .Field("maskGround", &Self::maskGround)
        .Field("runForce", &Self::runForce)
        .Field("jumpForce", &Self::jumpForce)
        .Field("diveForce", &Self::diveForce)
        .Field("camOffset", &Self::camOffset)
        .Field("textScore", &Self::textScore)
        .Watch("gameOver", &Self::gameOver)
        .Watch("lastVel", &Self::lastVel)
        .Watch("grounded", &Self::grounded);
}

void PlayerController::OnStart() {
    bodyTransform->SetParent(nullptr);
    previousPosition = Owner().Position();
}

void PlayerController::Shift(float x) {
    Owner().SetPosition(Owner().Position() - Vec3(x, 0, 0));
    bodyTransform->SetPosition(bodyTransform->Position() - Vec3(x, 0, 0));
    previousPosition.x -= x;
}

void PlayerController::OnPhysicsStep() {
    lastVel = body->Velocity();
    bodyTransform->SetPosition(Owner().Position());
    previousPosition = Owner().Position();
    // After the slam it lies where it fell, in view, rather than running on out of the still camera.
    if (!gameOver) body->AddForce({runForce, 0});
    const Vec2 feet = Vec2(Owner().Position()) - Vec2(0, 0.01f);
    grounded = !physics2d::AllInCircle(feet, FEET_REACH, maskGround).empty();
    diving = false;
    if (!input::PointerHeld() || gameOver) return;
    diving = !grounded;
    body->AddForce(grounded ? jumpForce : diveForce);
}

void PlayerController::OnFrame() {
    bodyTransform->SetPosition(glm::mix(previousPosition, Owner().Position(), frame::PhysicsFraction()));
    if (gameOver) {
        if (input::PointerPressed()) scenes::Load(FIRST_SCENE);
        return;
    }
    textScore->text = std::to_string(MountainGenerator::instance->Score());
    const Vec3 at = bodyTransform->Position();
    const float aspect = cam->Aspect();
    const float size = std::max(MIN_VIEW, at.y - camOffset) / ZOOM * std::max(1.0f, NARROWEST_ASPECT / aspect);
    cam->orthographicSize = size;
    const float halfWidth = size * aspect;
    const float lead = std::min(halfWidth * LEAD, halfWidth - ROOM_BEHIND);
    cam->Owner().SetPosition({at.x + lead, (at.y + camOffset) / ZOOM, -10});
}

void PlayerController::OnContactBegin2D(const Contact2D& contact) {
    if (glm::length(lastVel) < SLAM_SPEED) return;
    if (glm::dot(glm::normalize(lastVel), contact.normal) < HEAD_ON) gameOver = true;
}

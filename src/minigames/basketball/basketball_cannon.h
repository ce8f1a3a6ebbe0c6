#pragma once

#include "creatures/adult/animal_state.h"
#include "creatures/toys/toy_base.h"
#include "engine/physics/3d/collider.h"
#include "world/touch/quov_touch.h"

class BasketballBall;
class CameraShake;
class LerpScale;
struct Template;

enum class ControllType { UserRotateCannon, UserButtonClick };

/// The cannon that the creature at the head of the queue hops into. The player aims it with a finger anywhere on the
/// court, sees the flight as a dotted line, and lets go to fire.
class BasketballCannon : public Component, public ITouchable, public ITriggerListener {
public:
    static void Describe(Type<BasketballCannon>& type);

    void OnTouch(std::shared_ptr<QuovTouch> touch) override;
    /// Loads the creature at the first waiting spot, when the cannon is empty and the game is on.
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerBegin(other); }

    bool IsEquipped() const { return state == ToyState::Equipped; }
    /// Where a shot leaves from and how fast, at the barrel's angle now.
    Vec3 MuzzlePosition() const;
    Vec3 MuzzleVelocity() const;
    /// The barrel's turn from upright, in degrees, counter-clockwise.
    float Angle() const;
    /// The turn at which the dotted line runs through a finger at `finger`, or comes closest to it.
    float AngleToward(Vec3 finger) const;

private:
    static constexpr int STEPS = 60;
    static constexpr int FIRST_DOT = 2;
    static constexpr int DOTS = STEPS / 3;

    void OnCreate() override;
    void OnFrame() override;

    void BeginEquip(BasketballBall& newcomer);
    void Equiping();
    bool AnimateFromTo(Vec3 to, float angle);
    void EndEquip();
    void EquipedUpdate();
    void Aim();
    void HoldBall();
    void DrawTajectory();
    /// Fires the loaded creature.
    void EndRemove();
    void CheckDots() const;

    Ref<Node> toySnapPosition;
    Ref<Node> pivotRotTransform;
    std::shared_ptr<Template> shootFx;
    std::vector<Ref<Node>> trajectoryPoints;
    Ref<Node> trajectoryObj;
    Ref<CameraShake> cameraShake;
    Ref<LerpScale> lerpScale;
    ControllType controlType = ControllType::UserRotateCannon;

    float smoothTime = 0.2f;
    float jumpHeight = 2;
    /// Units a second, as the creature leaves the barrel.
    float shootForce = 10;
    float minAngle = -60;
    float maxAngle = 60;
    float dotScale = 1;
    float shakeDuration = 0.35f;

    ToyState state = ToyState::Empty;
    JumpState jumpState = JumpState::Start;
    Ref<BasketballBall> ball;
    Vec3 startPos{0};
    float jumpTime = 0;
    float smoothAngleVelocity = 0;
    float rotationVelocity = 0;
    std::shared_ptr<QuovTouch> touch;
    bool dragging = false;
    float lerpTimer = 0;
};

/// Parabola from `start` to `end` that rises `height` above the straight line at its middle; `t` from 0 to 1.
Vec3 Parabola(Vec3 start, Vec3 end, float height, float t);
/// Keeps an angle within `from` to `to` degrees of upright, whichever way it was written.
float ClampAngle(float angle, float from, float to);

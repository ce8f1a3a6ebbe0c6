#pragma once

#include "creatures/animation/rig_animations_controller.h"
#include "engine/physics/3d/collider.h"
#include "engine/scene/component.h"

class BasketballAnimalAnimationList;
class BasketballGameController;
class RigidBody;
struct Template;

enum class BasketballAnimalState {
    Init,
    Ready,
    MoveToTarget,
    InAir,
    RemoveFromScreen,
    AddToRow,
    Removed,
    MoveOffScreen
};

/// A creature curled up as a ball. It queues, rolls up to the cannon, flies, and either scores and queues again or
/// rolls away off the screen, out of the game until every creature comes back.
class BasketballBall : public Component, public IContactListener, public ITriggerListener {
public:
    static constexpr const char* GROUND_NAME = "Ground";

    static void Describe(Type<BasketballBall>& type);

    /// Puts it out of sight at the left, `index` places from the edge, ready to walk in.
    void InitOffSreenPosition(int index);
    void SetTarget(Node& spot);
    void GoToTarget();
    /// In the cannon: it flies as a ball, and takes no part in the physics until it is shot.
    void EnterCannon();
    void ShootFromCannon(Vec3 velocity);

    bool IsReady() const { return state == BasketballAnimalState::Ready; }
    ::Collider& Collider() const { return *myCollider; }
    void ShowShadow(bool shown);

    BasketballAnimalState state = BasketballAnimalState::Init;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnTriggerBegin(::Collider& other) override;
    void OnTriggerEnd(::Collider& other) override;

    BasketballGameController& Game() const;
    void ReadyForCannon();
    /// A miss: it stays where it lies for a moment, then rolls away.
    void RemoveFromStage();
    void MoveFromScreen();
    void RemovedFromStage();
    /// Scored: back to the end of the queue.
    void AddToQue();
    void HitSomething(const Node& other);
    void Land();
    void Rest();
    void Stop();
    /// Moves it along the walk of `moveTime`; true when it has arrived at `to`.
    bool Walk(Vec3 to);
    void Rotate();
    void SetAnimalMaterial();
    void SetBallMaterial();
    void WalkMode();
    void CannonMode() { WalkMode(); }
    void Float(bool floating);
    void PlayMove(const RigAni& animation, bool loop = true);
    void PlayFace(const RigAni& animation);

    Ref<Node> shadow;
    Ref<RigidBody> rb;
    Ref<::Collider> myCollider;
    Ref<BasketballAnimalAnimationList> anims;
    Ref<BasketballGameController> gameController;
    PhysicsMaterial ball;
    PhysicsMaterial animal;
    std::shared_ptr<Template> poofFX;
    /// Units a second, when it walks.
    float walkSpeed = 6;
    /// Degrees that it turns in each physics step of a walk.
    float rollStep = 10;

    Ref<Node> target;
    Vec3 targetPos{0};
    Vec3 screenLeftPos{0};
    Vec3 screenRightPos{0};
    Vec3 beginPos{0};
    Vec3 startPos{0};
    float moveTime = 2;
    float moveTimer = 0;
    float collisionStayTimer = 0;
    float collisionStayTime = 0.5f;
    float stuckStayTimer = 0;
    float stuckStayTime = 1.5f;
    float shadowHeight = 0;
    /// It went through the basket's mouth in this flight.
    bool clearShot = false;
    /// It has rested long enough to go on.
    bool canSwitchState = false;
    bool spawnPoofParticles = false;
    Direction rotationDirection = Direction::Neutral;
};

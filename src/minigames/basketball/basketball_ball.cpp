/*
 * Runs one creature through the game as a state machine that physics steps, contacts and triggers
 * push on. Steps carry it to its spot, where it becomes ready for the cannon; after the shot,
 * triggers detect a score or a flight out of the court, and contacts detect a miss and the rest
 * that follows. The game controller's queue is shared: a creature that scored goes back to its
 * end, one that is gone is erased from it. `InitOffSreenPosition` has to come before a walk, since
 * it sets the lane and both screen edges.
 */
#include "minigames/basketball/basketball_ball.h"

#include "engine/core/frame.h"
#include "engine/physics/3d/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "minigames/basketball/basket_net_anim_control.h"
#include "minigames/basketball/basketball_animal_animation_list.h"
#include "minigames/basketball/basketball_game_controller.h"
#include "minigames/basketball/basketball_reward.h"
#include "world/audio/sound_controller.h"
#include "world/coins/coins_bar.h"

namespace {

/// Between creatures waiting off the screen.
constexpr float QUEUE_GAP = 1.8f;
constexpr float RIM_KICK = 500;
constexpr float RIM_KICK_RADIUS = 5;
const Vec3 POOF_OFFSET{0, -0.3f, -0.1f};
/// On the floor, creatures stand in front of the cannon; in it, behind its barrel.
constexpr float FLOOR_DEPTH = -0.02f;

bool IsNamed(const Node& node, std::string_view name) {
    return node.name == name;
}

}  // namespace

void BasketballBall::Describe(Type<BasketballBall>& type) {
    type.Field("shadow", &BasketballBall::shadow)
        .Field("rb", &BasketballBall::rb)
        .Field("myCollider", &BasketballBall::myCollider)
        .Field("anims", &BasketballBall::anims)
        .Field("gameController", &BasketballBall::gameController)
        .Field("ball", &BasketballBall::ball)
        .Field("animal", &BasketballBall::animal)
        .Field("poofFX", &BasketballBall::poofFX)
        .Field("walkSpeed", &BasketballBall::walkSpeed)
        .Field("rollStep", &BasketballBall::rollStep)
        .Field("collisionStayTime", &BasketballBall::collisionStayTime)
        .Field("stuckStayTime", &BasketballBall::stuckStayTime)
        .Watch("state", &BasketballBall::state)
        .Watch("clearShot", &BasketballBall::clearShot)
        .Watch("canSwitchState", &BasketballBall::canSwitchState);
}

void BasketballBall::OnCreate() {
    shadowHeight = shadow->LocalPosition().y;
    anims->Init();
}

BasketballGameController& BasketballBall::Game() const {
    return *gameController;
}

// In the queue

void BasketballBall::InitOffSreenPosition(int index) {
    state = BasketballAnimalState::Init;
    clearShot = false;
    canSwitchState = false;
    const Camera* camera = Camera::Main();
    const float halfWidth = camera->orthographicSize * camera->Aspect();
    const Vec3 at = Owner().Position();
    // Counts from a view centred on x = 0. With a half width of 8, index 0 stands at -9 and index
    // 2 at -12.6; the exit on the right is at 10.
    screenLeftPos = {-1 - halfWidth - QUEUE_GAP * static_cast<float>(index), at.y, FLOOR_DEPTH};
    screenRightPos = {halfWidth + 2, at.y, FLOOR_DEPTH};
    Float(true);
    Owner().SetPosition(screenLeftPos);
    Owner().SetRotation(Quat(1, 0, 0, 0));
    beginPos = screenLeftPos;
    rb->smooth = true;
    ShowShadow(true);
    PlayMove(anims->Idle);
    PlayFace(anims->Neutral);
    state = BasketballAnimalState::Ready;
}

// The spot's position is read once, so a spot that moves later is not followed.
void BasketballBall::SetTarget(Node& spot) {
    target = &spot;
    targetPos = spot.Position();
    SetAnimalMaterial();
    WalkMode();
}

// Walks along the lane from the current x at a steady speed: 6 units at a `walkSpeed` of 6 take
// one second. Needs `SetTarget` first, which supplies `targetPos`.
void BasketballBall::GoToTarget() {
    Owner().SetRotation(Quat(1, 0, 0, 0));
    Float(true);
    startPos = {Owner().Position().x, screenLeftPos.y, screenLeftPos.z};
    targetPos.z = startPos.z;
    // `Direction::Left` stands for a walk toward greater x: `Rotate` then turns by minus
    // `rollStep`, and `WalkRight` plays.
    rotationDirection = targetPos.x >= startPos.x ? Direction::Left : Direction::Right;
    moveTime = std::abs(targetPos.x - startPos.x) / walkSpeed;
    moveTimer = 0;
    state = BasketballAnimalState::MoveToTarget;
    PlayMove(rotationDirection == Direction::Left ? anims->WalkRight : anims->WalkLeft);
}

void BasketballBall::ReadyForCannon() {
    // Upright again for the hop in, which hides the turn.
    Owner().SetRotation(Quat(1, 0, 0, 0));
    Float(false);
    state = BasketballAnimalState::Ready;
    PlayMove(anims->Squat, false);
    anims->actions->AddToPlaySequence(anims->Idle, true);
}

// `Walk` moves the creature while it is being tested, so the state check has to stay in front of
// it; otherwise a creature in another state would be dragged along.
void BasketballBall::OnPhysicsStep() {
    if (state == BasketballAnimalState::MoveToTarget && Walk(targetPos)) {
        ReadyForCannon();
    } else if (state == BasketballAnimalState::MoveOffScreen && Walk(screenRightPos)) {
        Owner().SetPosition(beginPos);
        RemovedFromStage();
    }
}

bool BasketballBall::Walk(Vec3 to) {
    moveTimer += frame::Delta();
    // A walk of no length counts as done at once, which also avoids a division by zero.
    const float t = moveTime > 0 ? moveTimer / moveTime : 1;
    Owner().SetPosition(Lerp(startPos, to, t));
    Rotate();
    if (t < 1) return false;
    moveTimer = 0;
    Owner().SetPosition(to);
    return true;
}

void BasketballBall::Rotate() {
    if (rotationDirection == Direction::Left) Owner().Rotate(-rollStep);
    if (rotationDirection == Direction::Right) Owner().Rotate(rollStep);
}

// In the cannon and in the air

void BasketballBall::EnterCannon() {
    SetBallMaterial();
    CannonMode();
    rb->SetKinematic(true);
    ShowShadow(false);
    PlayMove(anims->InTheAir);
}

void BasketballBall::ShootFromCannon(Vec3 velocity) {
    Owner().SetRotation(Quat(1, 0, 0, 0));
    // Whatever it rested on in the queue says nothing about where it lands.
    canSwitchState = false;
    collisionStayTimer = stuckStayTimer = 0;
    clearShot = false;
    state = BasketballAnimalState::InAir;
    // Arms one poof for this shot. `Land` uses it up, so later bounces raise none.
    spawnPoofParticles = true;
    rb->gravity = true;
    rb->SetKinematic(false);
    rb->SetVelocity(velocity);
    PlayFace(anims->Surprise);
}

// Each new touch restarts both rest timers, so a bouncing creature has to settle before it goes
// on. `Land` comes last because it may turn the flight into a miss, and the steps before it still
// need the state of the flight.
void BasketballBall::OnContactBegin(const Contact& contact) {
    collisionStayTimer = stuckStayTimer = 0;
    const Node& other = contact.other.Owner();
    if (state == BasketballAnimalState::InAir) HitSomething(other);
    if (state == BasketballAnimalState::InAir || state == BasketballAnimalState::RemoveFromScreen ||
        state == BasketballAnimalState::AddToRow) {
        SoundController::instance->PlaySound(Sounds::BallHit);
    }
    if (IsNamed(other, GROUND_NAME)) Land();
}

void BasketballBall::HitSomething(const Node& other) {
    if (IsNamed(other, "board")) SoundController::instance->PlaySound(Sounds::WoodBoardhit);
    if (!IsNamed(other, "rim")) return;
    SoundController::instance->PlaySound(Sounds::BasketballHitRim);
    if (RigidBody* rim = other.GetInParents<RigidBody>()) {
        rim->AddExplosionForce(RIM_KICK, Owner().Position(), RIM_KICK_RADIUS);
    }
}

// Touching the ground in flight is a miss; a creature that already took a reward is in `AddToRow`
// by now and keeps its score. The shadow returns in every state, the poof only on the first
// landing after a shot.
void BasketballBall::Land() {
    const Vec3 at = Owner().Position();
    Owner().SetPosition({at.x, at.y, FLOOR_DEPTH});
    if (state == BasketballAnimalState::InAir) RemoveFromStage();
    ShowShadow(true);
    if (!spawnPoofParticles) return;
    spawnPoofParticles = false;
    SoundController::instance->PlaySound(Sounds::AnimalDrop, 1, true, Owner().Position().x);
    if (poofFX) Instantiate(poofFX, Owner().Position() + POOF_OFFSET);
}

// Times the ground apart from everything else: by default 0.5 seconds on the ground or 1.5 seconds
// elsewhere let the creature go on. `canSwitchState` then holds until it is cleared, by `Stop` for
// instance.
void BasketballBall::OnContactStay(const Contact& contact) {
    const bool onGround = IsNamed(contact.other.Owner(), GROUND_NAME);
    float& timer = onGround ? collisionStayTimer : stuckStayTimer;
    const float needed = onGround ? collisionStayTime : stuckStayTime;
    timer += frame::Delta();
    if (timer >= needed) {
        timer = 0;
        canSwitchState = true;
        // Caught on the rim or the board, it would wait there for ever: that is a miss.
        if (!onGround && state == BasketballAnimalState::InAir) RemoveFromStage();
    }
    // After a stuck miss the state has just become `RemoveFromScreen`, so the creature starts to
    // roll away in this same call.
    if (canSwitchState) Rest();
}

// `Stop` comes first in both branches: it clears `canSwitchState`, which keeps the next contact
// from scoring or leaving a second time.
void BasketballBall::Rest() {
    if (state == BasketballAnimalState::AddToRow) {
        Stop();
        Game().Score();
        AddToQue();
    } else if (state == BasketballAnimalState::RemoveFromScreen) {
        Stop();
        MoveFromScreen();
        Game().CheckGameState();
    }
}

void BasketballBall::Stop() {
    canSwitchState = false;
    rb->SetVelocity(Vec3(0));
    rb->SetAngularVelocity(Vec3(0));
}

// A score takes two triggers in order: `basketLarge` sets `clearShot`, and `reward` pays only
// while that is set and the creature is in flight.
void BasketballBall::OnTriggerBegin(::Collider& other) {
    const Node& node = other.Owner();
    if (IsNamed(node, "basketLarge")) {
        clearShot = true;
        // The net swings away from a creature dropping into it.
        if (auto* net = node.Parent()->GetInChildren<BasketNetAnimControl>()) net->Direction(Vec2(rb->Velocity()));
    }
    if (!IsNamed(node, "reward") || state != BasketballAnimalState::InAir || !clearShot) return;
    BasketballReward* sign = node.GetInParents<BasketballReward>();
    if (!sign) return;
    Game().coinsBar->AddCoins(sign->coinValue, sign->Owner().Position());
    SoundController::instance->PlaySound(Sounds::BoxOpen);
    SoundController::instance->PlaySound(Sounds::BasketBallNet);
    sign->Hide();
    if (Game().coinHitFX) Instantiate(Game().coinHitFX, sign->Owner().Position());
    // Leaving `InAir` limits a flight to one payment and keeps the landing from counting as a
    // miss. `Rest` calls `Score` later, once the creature has settled.
    state = BasketballAnimalState::AddToRow;
    clearShot = false;
    PlayFace(anims->Happy);
}

// Flying out past a side wall skips the roll off the screen. The next creature is called here,
// because no landing will do it.
void BasketballBall::OnTriggerEnd(::Collider& other) {
    const Node& node = other.Owner();
    if (state != BasketballAnimalState::InAir) return;
    if (IsNamed(node, "LeftWallTrigger") || IsNamed(node, "RightWallTrigger")) {
        RemovedFromStage();
        Game().MountNextAnimal();
    }
}

// Leaving

void BasketballBall::RemoveFromStage() {
    state = BasketballAnimalState::RemoveFromScreen;
    PlayFace(anims->Sad);
    Game().MountNextAnimal();
}

// Heads straight from where it lies to the exit on the right: 4 units at a speed of 6 take about
// 0.67 seconds. On arrival `OnPhysicsStep` takes it out of the game.
void BasketballBall::MoveFromScreen() {
    Float(true);
    Owner().SetRotation(Quat(1, 0, 0, 0));
    startPos = Owner().Position();
    rotationDirection = startPos.x < screenRightPos.x ? Direction::Left : Direction::Right;
    moveTime = std::abs(screenRightPos.x - startPos.x) / walkSpeed;
    moveTimer = 0;
    state = BasketballAnimalState::MoveOffScreen;
    PlayMove(anims->RunRight);
}

// The queue is trimmed before `CheckGameState`, so the check runs with this creature already gone
// from it.
void BasketballBall::RemovedFromStage() {
    state = BasketballAnimalState::Removed;
    std::erase(Game().Queue(), Ref<BasketballBall>(this));
    rb->smooth = false;
    Float(true);
    rb->SetVelocity(Vec3(0));
    Owner().SetPosition(beginPos);
    Game().CheckGameState();
}

// Erasing first keeps the creature from standing in the queue twice, wherever it stood before.
void BasketballBall::AddToQue() {
    clearShot = false;
    std::vector<Ref<BasketballBall>>& queue = Game().Queue();
    std::erase(queue, Ref<BasketballBall>(this));
    queue.emplace_back(this);
    Game().MountNextAnimal();
}

// Modes

void BasketballBall::SetAnimalMaterial() {
    myCollider->material = animal;
}

void BasketballBall::SetBallMaterial() {
    myCollider->material = ball;
}

// Keeps the body in the plane of the court: no movement in depth, and turns only about z.
void BasketballBall::WalkMode() {
    rb->freezePosition = Axes::Z;
    rb->freezeRotation = Axes::XY;
}

/// Walking, it is carried along without weight; otherwise it falls and bounces.
void BasketballBall::Float(bool floating) {
    rb->SetKinematic(floating);
    rb->gravity = !floating;
}

void BasketballBall::ShowShadow(bool shown) {
    shadow->SetActive(shown);
}

void BasketballBall::OnLateFrame() {
    // The shadow lies on the floor, however the creature rolls.
    const Vec3 at = Owner().Position();
    shadow->SetRotation(Quat(1, 0, 0, 0));
    // The slightly larger z puts the shadow just behind the creature.
    shadow->SetPosition({at.x, screenLeftPos.y + shadowHeight, at.z + 0.01f});
}

void BasketballBall::PlayMove(const RigAni& animation, bool loop) {
    anims->actions->PlayAnimation(animation, loop);
}

void BasketballBall::PlayFace(const RigAni& animation) {
    anims->actions->PlayAnimation(animation, true);
}

#pragma once

#include "creatures/adult/animal_dialog.h"
#include "creatures/adult/animal_state.h"
#include "creatures/adult/cool_down_timer.h"
#include "creatures/animal_data.h"
#include "creatures/animation/animation_list_base.h"
#include "creatures/mind_bubble.h"
#include "engine/physics/2d/circle_collider_2d.h"
#include "engine/physics/3d/rigid_body.h"
#include "engine/physics/3d/sphere_collider.h"
#include "engine/render/material.h"
#include "world/audio/sounds.h"
#include "world/touch/quov_touch.h"

class ToyBase;

class IDanceable {
public:
    virtual void DancingStateStart() = 0;
    virtual void DancingStateUpdate() = 0;
    virtual void DancingStateEnd() = 0;

protected:
    ~IDanceable() = default;
};

/// An adult creature: it wanders, gets hungry, chats, and lets the child, the toys, the bed and the machines take it.
/// Its body is a ball that never rolls, and its first child is what is seen of it. Each group below has a file of
/// its own, `animal_<group>.cpp`. Floor points are (x, z).
class BaseAnimalBehaviour : public Component,
                            public ITouchable,
                            public IDanceable,
                            public IContactListener,
                            public ITriggerListener {
public:
    static void Describe(Type<BaseAnimalBehaviour>& type);

    // Setup. The room either calls `Init` or sets `forceInit` and its two companions; then it calls `InitStart`.

    void Init(const AnimalData& data);
    void InitStart();
    /// -20 makes it four fifths of its size.
    void ScaleBy(float percent);
    /// Back to the size of its stage, after whatever a toy did to it.
    void RestoreSize() { ScaleBy(babyScale); }

    AnimalData animalData;
    bool forceInit = false;
    UnicornTypes initAs = UnicornTypes::None;
    AnimalLifeTypes lifeType = AnimalLifeTypes::Adult;

    Ref<RigidBody> rb;
    Ref<SphereCollider> sphereCollider;
    Ref<CircleCollider2D> touchableCollider;
    Ref<CoolDownTimer> coolDownTimer;
    Ref<MindBubble> mindBubble;
    Ref<Rig> skeletonAnimation;
    Ref<AnimationListBase> baseAnimList;
    std::shared_ptr<RigAnimationsController> animController;

    // States

    AnimalState State() const { return state; }
    /// Ends the present state and starts the new one, even when they are the same.
    void SetState(AnimalState next);
    void SelectRandomState(std::initializer_list<AnimalState> states);
    /// Walking or waiting: free for whatever comes along.
    bool IsRoaming() const { return state == AnimalState::Walking || state == AnimalState::Waiting; }

    /// With `sequence` it is queued behind what its track plays. With `isInToy`, a looping idle is one that suits a
    /// toy.
    virtual std::shared_ptr<RigEntry> PlayAnimation(Animations anim, bool loop, Direction dir = Direction::Neutral,
                                                    bool sequence = false, bool isInToy = false) = 0;
    void ResetTrack(AnimationTrack track);

    // Walking

    float moveForce = 1;
    /// Of the present walk.
    float runForce = 0;
    bool isGrounded = false;
    bool interestedInBall = false;

    // Needs

    bool CanEat() const;
    /// Drops a poop or a random piece of litter, which appears a second later.
    void CreateTrash(bool forcePoop);

    // Dragging

    void OnTouch(std::shared_ptr<QuovTouch> newTouch) override;

    InteractionTypes interact_type = InteractionTypes::None;

    // Handover, to toys, the bed and the machines

    /// False during a jump, a dance or a dizzy spell.
    bool CanInteract() const;
    /// Whether its cool-down allows that toy or bed. Asking hides its thought bubble.
    bool CanUseObject(const Node& object);
    void UseToy(ToyBase& newToy);
    void InitBedSeatData(int seat, bool showTimer, bool enterOnCollision);
    void Sleep();
    void PutInsideTheMachine(Vec3 dest);
    bool IsMachineWorking() const;

    /// Lets it fall.
    void EnableRagdoll();
    /// Stops it from turning.
    void DisableRagdoll();
    /// Lets it tumble about z.
    void EnableRotation();
    void DisableRotation();
    /// While on, it flies through everything; that ends when it begins to fall.
    void ToggleGroundedOnFalling(bool isEnabled);

    /// The toy that it is in, and the one that it last began to enter.
    Ref<ToyBase> toy;
    Ref<ToyBase> activeToy;
    Ref<Node> machinePod;
    BedSeatData bedData;
    AnimalBedState animalBedState = AnimalBedState::Empty;
    int bedSeat = 0;
    bool selfSleep = false;
    /// Where it returns to.
    Vec3 beginPos{0};

    // Jumps

    /// One frame of a jump, to be called every frame until `onFinish` has run. Only the first `startPos` counts.
    void PerformJump(Vec3 startPos, Vec3 targetPos, const std::function<void()>& onFinish = nullptr);
    void SetupJump(Vec3 startPos);
    /// One frame of the flight; true on landing.
    bool AnimateFromTo(Vec3 startPos, Vec3 endPos);

    JumpState jumpState = JumpState::Neutral;
    bool jumpSetup = false;
    float jumpHeight = 1.5f;
    /// From 0 to 1 along the arc.
    float jumpTime = 0;
    /// The squat that the jump is waiting for.
    std::shared_ptr<RigEntry> trackEntry;

    // Contacts

    void BeginCommunication(BaseAnimalBehaviour& animal1, BaseAnimalBehaviour& animal2, float angle);
    /// Pulls a face at being bumped.
    void AnimalCollision();
    void InteractWithOtherAnimal(BaseAnimalBehaviour&) { SetState(AnimalState::Talking); }

    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;

    // Hat

    /// Whether it wears one. A file that is no picture is no hat.
    bool DoesHatExist() const { return hatMaterial != nullptr; }
    void LoadHat();
    void ShowHat();
    /// Deletes its file too.
    void RemoveHat();
    void ShowHatReceiveFX();

    Ref<Node> hat;
    std::shared_ptr<Material> hatMaterial;

    // What the kinds add

    void DancingStateStart() override {}
    void DancingStateUpdate() override {}
    void DancingStateEnd() override {}

protected:
    void OnCreate() override;
    /// What the creature's identity is saved under.
    virtual std::string SavedName(UnicornTypes kind) const { return AnimalTypesText(kind); }
    virtual std::string ChooseSkin(bool /*second*/) { return AnimalTypesText(animalData.type); }
    virtual void ExtraActionsUpdate() {}
    virtual void PlayDraggingAnimations();
    /// Leaves the meal's last entry in the controller's `trackableEntry`.
    virtual void PlayEatingAnimations();

    /// Also true of an entry that is missing, or was replaced and so never will complete.
    bool HasEnded(const std::shared_ptr<RigEntry>& entry) const;
    void PlaySoundHere(Sounds sound, float volume = 1) const;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    // Setup
    void ForceInit();
    void Greet();

    // States
    void EndState();
    void StartState(AnimalState next);
    void UpdateState();
    void StandStill(Animations face);
    /// Counts the frame, and tells whether the state has now lasted that long.
    bool HasLasted(float seconds);

    AnimalState state = AnimalState::None;
    float timer = 0;
    float waitTime = 0;
    float affectionTime = 2;
    float poopTime = 2;

    // Walking
    Vec2 FloorPosition() const;
    void StartWalk(Animations gait, float effort);
    void FaceDestination(Animations gait);
    void UpdateWalk();
    void CheckWalkStuck(bool wasWalking);
    void ChaseBall();
    /// Makes it immovable where it stands.
    void PlantHooves();
    void TestGround();
    void PushTowardsDestination();
    void KeepWithinDepth();
    void CatchFall();

    float moveDrag = 5;
    /// It gives up a walk that brings it less than the threshold nearer over one timeout.
    float walkStuckSpeedThreshold = 0.3f;
    float walkStuckTimeout = 1;
    Vec2 destination{0};
    float walkingTime = 0;
    float walkingDistance = 0;
    bool checkForObjectsInPath = false;

    // Needs
    bool IsBaby() const { return animalData.lifeType == AnimalLifeTypes::Baby; }
    void InitNeeds();
    void DrawHungerTime();
    void UpdateHunger();
    void StartMeal();
    void EndMeal();
    void PoopIfDue();
    void Grow();

    float minAdultEatTime = 90;
    float maxAdultEatTime = 180;
    float minBabyEatTime = 30;
    float maxBabyEatTime = 90;
    float hungerTime = 0;
    float hungerTimer = 0;
    float hungryWaitTime = 5;
    float hungerDisplayTime = 0;
    float trashTimeMin = 60;
    float trashTimeMax = 120;
    float trashTimer = 0;
    /// Meals since the last poop.
    int trashFeedTimes = 0;
    int babyFeedCount = 3;
    int babyFeedCounter = 0;
    float babyScale = 0;
    bool canGrow = false;

    // Dragging
    bool CanBePickedUp() const;
    void StartDrag();
    void FollowFinger();
    void Release();
    void LeaveToyOnSwipe();

    std::shared_ptr<QuovTouch> touch;
    float maxThrowVelocity = 12;
    float defaultMass = 1;

    // Handover and jumps
    PhysicsMaterial pMat;
    PhysicsMaterial pMatRagdoll;
    bool isEnableGroundedOnFalling = false;
    Vec3 jumpStartPos{0};

    // Contacts
    void MeetCreature(BaseAnimalBehaviour& other);
    void Bounce();
    void Poof() const;

    /// While it is positive, bumps start nothing.
    float ignoreCollisionTimer = 10;
    float ignoreCollisionTime = 10;
    float minCommunicateAngle = 30;
    float maxCommunicateAngle = 150;
    AnimalDialog dialog;

    // Hat
    std::shared_ptr<Material> matPostcard;
    Ref<Node> receiveHatFX;
};

#pragma once

/// What an adult is doing. Nothing enters `Running`, `Sleeping` or `PhysicsTakeOver`.
enum class AnimalState {
    None,
    Walking,
    Running,
    Waiting,
    Dragging,
    /// Falling, after the child has let go.
    GetBackUp,
    Talking,
    InToy,
    Eating,
    InPod,
    Sleeping,
    PhysicsTakeOver,
    /// Launched by a toy.
    MidAir,
    ShowAffection,
    Pooping,
    InBed,
    WaitingForFood,
    /// The food box is being held over it.
    StopForFood,
    Dizzy,
    Dancing,
    /// To or from its place in a dance.
    Jumping
};

enum class InteractionTypes { None, StrongSwipe, Drop };

/// What an adult can be asked to play. Its kind decides which animation that is.
enum class Animations {
    Idle,
    IdleDirectional,
    Walk,
    DirectionResponse,
    ComunicationEmotions,
    Neutral,
    DirectionAnim,
    Talk,
    Lay,
    EyesClose,
    InTheAir,
    Squat,
    ClickEmotions,
    Sing,
    Surprise,
    TongueOut,
    WalkDirectionalRandom,
    AirPlane,
    SwingDirectional,
    Slide,
    Run,
    TreadmillRun,
    TongueEyes,
    TunnelWalk,
    TunnelJump,
    InLove,
    EatStart,
    EatStartSide,
    Chew,
    EatEnd,
    Eat,
    WalkDizzyDirectional,
    CollisionEmotions,
    Pickup,
    Dance
};

/// The phases of a jump: none, the squat, the arc and the landing.
enum class JumpState { Neutral, Start, InAir, End };

enum class AnimalBedState { Empty, Equipping, Equipped, Removing, Removed };

/// Where and how a creature is about to go to bed.
struct BedSeatData {
    int seat = 0;
    bool showTimer = true;
    /// It walked in by itself.
    bool enterOnCollision = false;
};

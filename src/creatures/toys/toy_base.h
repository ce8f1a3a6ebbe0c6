#pragma once

#include "creatures/animation/rig_animations_controller.h"
#include "engine/physics/3d/collider.h"
#include "engine/scene/component.h"
#include "world/audio/sounds.h"
#include "world/touch/quov_touch.h"

class AudioSource;
class BaseAnimalBehaviour;
class ClipAnimator;
class HoverFeedback;

/// A creature that has left a toy keeps away from all toys of that type for a moment.
enum class ToyType {
    Plane,
    Treadmill,
    Skate,
    Trampoline,
    Slide,
    Cannon,
    RockingHorse,
    Ball,
    Owl,
    Box,
    Seesaw,
    BallPit,
    Xylophone,
    Drums,
    ClothesRack,
    FerrisWheel,
    Tunnel,
    Microphone,
    JumpRope,
    Piano,
    Swing,
    Bathtub,
    BubbleMachine,
    VolleyBall,
    BallPitSlide,
    Slingshot,
};

/// `Equipping` and `Removing` are the jumps in and out. `Removed` lasts for one frame.
enum class ToyState { Empty, Equipping, Equipped, Removing, Removed };

/// `Auto`: the creature walked in. `Force`: it was dropped or thrown.
enum class EquipType { Auto, Force };

/// A toy for one creature, which jumps in, stays for `timeInToy` and jumps back to where it came from.
/// Each toy overrides the steps that it does its own way.
class ToyBase : public Component, public ITouchable, public ITriggerListener, public IContactListener {
public:
    static void Describe(Type<ToyBase>& type);

    /// False when the toy is taken, or the creature busy or tired of this type of toy.
    virtual bool EquipToy(BaseAnimalBehaviour* newcomer);
    /// Ends the stay.
    virtual void BeginRemove();
    void SetEmpty() { state = ToyState::Empty; }
    bool IsEquipped() const { return state == ToyState::Equipped; }

    /// A touch on the toy, or on the creature in it.
    void OnTouch(std::shared_ptr<QuovTouch> touch) override;
    /// Takes in a creature that has walked or been thrown into the toy.
    void OnTriggerBegin(Collider& other) override;

    ToyType toy_type = ToyType::Plane;
    Ref<Node> toySnapPosition;
    float timeInToy = 5;

    ToyState state = ToyState::Empty;
    EquipType equipType = EquipType::Auto;
    float equipedTimer = 0;
    /// Where the creature lands when it leaves.
    Vec3 beginPos{0};
    Ref<BaseAnimalBehaviour> animal;
    /// The creature walked in by itself.
    bool notForcedEquip = false;

protected:
    // The steps of a stay, in order.

    virtual void BeginEquip();
    virtual void JumpEnded() {}
    virtual void EndEquip();
    /// Each frame of the stay. This one is `HoldAtSnap` and `CountStay`.
    virtual void EquipedUpdate();
    virtual void EndRemove();
    virtual void RemovedUpdate() { SetEmpty(); }

    /// For toys with an animation of their own; these throw.
    virtual void BeginToyAnimation();
    virtual void StopToyAnimation();

    void OnFrame() override;
    void OnDisable() override;
    void OnContactBegin(const Contact& contact) override { OnTriggerBegin(contact.other); }
    void OnContactStay(const Contact& contact) override { OnTriggerStay(contact.other); }

    // Pieces for toys that put their own steps together.

    /// Loops one of the idles that suit a toy.
    void PlayRiderIdle(Direction facing = Direction::Neutral);
    /// Puts the creature at the snap point, turned as that is.
    void HoldAtSnap();
    /// Counts this frame, and calls `BeginRemove` when the time is up.
    void CountStay();
    /// Moves the point about which the creature turns from its hooves up to its middle, or back. It does not seem to
    /// move, but from then on its position must be `PIVOT_HEIGHT` above its hooves.
    void RaisePivot(bool raised);
    /// Opens the toy again and forgets the creature, which is left upright and free to fall, with its cool-down
    /// started. The caller gives it its next state.
    BaseAnimalBehaviour& LetGo();
    /// The 2D collider that takes drops and taps; it is off during a stay.
    void SetDropAreaEnabled(bool on);

    /// At the toy's place in the room.
    Ref<AudioSource> PlaySound(Sounds sound, float volume = 1) const;
    Ref<AudioSource> PlayLoopSound(Sounds sound) const;
    /// Stops a loop if it still plays, and forgets it.
    static void StopLoopSound(Ref<AudioSource>& loop);

    static constexpr float PIVOT_HEIGHT = 0.6f;

    Ref<HoverFeedback> hoverFeedback;
    // Each of these only where the toy has one.
    std::shared_ptr<RigAnimationsController> animController;
    Ref<ClipAnimator> animator;
    Ref<Collider> toyCollider;

private:
    bool pivotRaised = false;
};

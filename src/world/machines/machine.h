#pragma once

#include "creatures/animal_data.h"
#include "engine/rig/rig_animation_ref.h"
#include "engine/scene/component.h"
#include "world/touch/quov_touch.h"

class BaseAnimalBehaviour;
class PopupMatchingHint;
class ParticleSystem;
class Rig;
class SpriteRenderer;
class Timer;

enum class MachineResults { Waiting, Correct, Wrong };
enum class Pod { First, Second };

/// The matching machine: two adults in its pods, if they fit a recipe, lay the egg of a new kind. A running cycle is
/// saved, and starts again when the room is rebuilt.
class Machine : public Component, public ITouchable {
public:
    static void Describe(Type<Machine>& type);

    /// Only wobbles.
    void OnTouch(std::shared_ptr<QuovTouch>) override;
    /// Plays it once, on top of whatever the machine is showing.
    void AnswerTouch(const RigAnimationRef& animation);

    /// False when the pod is taken.
    bool TryPutAnimalInPod(BaseAnimalBehaviour& animal, Pod pod);
    void PutAnimalInPod(BaseAnimalBehaviour& animal, Pod pod);
    /// The start button: runs a cycle for a correct pair, and otherwise asks for a hint.
    void BeginMatching();
    /// With a question mark when the room has only one parent of any new kind. A pair in the pods keeps its result.
    void SetMachineIdleAnim();

    bool working = false;
    Ref<PopupMatchingHint> matchingHint;
    Ref<Timer> timer;

private:
    void OnStart() override;
    void OnFrame() override;

    void RestoreCycle();
    void ForgetAnimalsTakenOut();
    bool ArePodsFull() const { return animal1 && animal2; }

    void DisplayResult();
    void SetResultCorrect();
    void SetResultWrong();
    void Play(const RigAnimationRef& animation);

    void StartCycle();
    void StartTimer();
    void FinishMatchingSequence();
    Routine RemoveAnimalRoutine(Ref<BaseAnimalBehaviour> animal);

    Ref<Node> pod1Snap;
    Ref<Node> pod2Snap;
    Ref<Rig> machineRigObj;
    /// In the dome.
    Ref<SpriteRenderer> egg;
    Ref<ParticleSystem> workingFx;
    RigAnimationRef machineIdle;
    RigAnimationRef machineIdleQuestionMark;
    RigAnimationRef machineCorrect;
    RigAnimationRef machineWrong;
    RigAnimationRef machineProcessing;
    RigAnimationRef machineTouched;
    float workingTime = 2;
    float cooldownTime = 2;

    Ref<BaseAnimalBehaviour> animal1;
    Ref<BaseAnimalBehaviour> animal2;
    MachineResults result = MachineResults::Waiting;
    UnicornTypes matchingResult = UnicornTypes::None;
    float workingTimer = 0;
    /// Until it has run down, a new cycle does not finish.
    float cooldownTimer = 0;
};

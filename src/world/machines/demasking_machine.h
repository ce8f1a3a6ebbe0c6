#pragma once

#include "engine/core/curve.h"
#include "engine/scene/template.h"

class BaseAnimalBehaviour;
class DemaskingMachineAnimationsList;
class MeshRenderer;
class ParticleSystem;

/// Sucks the hat off the creature that is dropped onto its pod, and pays a coin for it.
class DemaskingMachine : public Component {
public:
    static void Describe(Type<DemaskingMachine>& type);

    /// From the drop until the creature has landed again.
    bool IsPodOcupied() const { return static_cast<bool>(animal); }
    /// Does nothing for a creature without a hat.
    void PutAnimalInPod(BaseAnimalBehaviour& visitor);
    Vec3 GetPodPos() const { return podSnap->Position(); }

private:
    void OnCreate() override;
    void OnStart() override;

    void TakeOverHat();
    void BeginMatching();
    Routine HatRemovalRoutine();
    void FinishMatchingSequence();
    void HideHat();
    Routine RemoveAnimalRoutine();
    void BeginToyAnimation();
    void StopToyAnimation();

    /// The machine's own copy of the hat.
    Ref<MeshRenderer> hat;
    Ref<Node> podSnap;
    std::shared_ptr<Template> poofFx;
    std::shared_ptr<Template> smokeFx;
    Vec3 initialLocalCoinPosition;
    Vec3 finalMaskPosition;
    Vec3 smokeFXPosition;
    float removeAnimalTimer = 1;
    float workingTime = 3;
    Curve interpolationCurve{{{0, 0}, {1, 1}}};

    bool working = false;
    Ref<BaseAnimalBehaviour> animal;
    Ref<DemaskingMachineAnimationsList> animList;
    Ref<ParticleSystem> smoke;
};

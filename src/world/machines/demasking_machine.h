#pragma once

#include "engine/core/curve.h"
#include "engine/scene/template.h"
#include "world/touch/quov_touch.h"

class BaseAnimalBehaviour;
class DemaskingMachineAnimationsList;
class MeshRenderer;
class ParticleSystem;

/// Sucks the hat off the creature that is dropped onto its pod, and pays a coin for it.
class DemaskingMachine : public Component, public ITouchable {
public:
    static void Describe(Type<DemaskingMachine>& type);

    /// Only tickles it.
    void OnTouch(std::shared_ptr<QuovTouch>) override;

    /// From the drop until the creature has landed again.
    bool IsPodOcupied() const { return static_cast<bool>(animal); }
    /// Does nothing for a creature without a hat.
    void PutAnimalInPod(BaseAnimalBehaviour& visitor);
    Vec3 GetPodPos() const { return podSnap->Position(); }

private:
    void OnCreate() override;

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
    Ref<ParticleSystem> smoke;
    std::shared_ptr<Template> poofFx;
    Vec3 initialLocalCoinPosition;
    Vec3 finalMaskPosition;
    float removeAnimalTimer = 1;
    float workingTime = 3;
    Curve interpolationCurve{{{0, 0}, {1, 1}}};

    bool working = false;
    Ref<BaseAnimalBehaviour> animal;
    Ref<DemaskingMachineAnimationsList> animList;
};

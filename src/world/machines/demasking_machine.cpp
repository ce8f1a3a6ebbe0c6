/*
 * Takes the hat off an animal and pays a coin for it. PutAnimalInPod accepts the visitor and
 * starts the run. HatRemovalRoutine then swaps the worn hat for the machine's own copy and shrinks
 * that away, and FinishMatchingSequence tidies up and sends the visitor off through
 * RemoveAnimalRoutine. The steps share two members: working is true while the hat is being
 * removed, and animal stays set until the visitor has jumped out.
 */
#include "world/machines/demasking_machine.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "engine/core/frame.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "world/audio/sound_controller.h"
#include "world/machines/demasking_machine_animations_list.h"
#include "world/machines/machine_pod.h"
#include "world/world.h"

namespace {

/// The head needs a moment to reach its place in the pod, from where the hat sets off.
constexpr float SETTLE_SECONDS = 0.2f;
constexpr float CHEER_SECONDS = 2;

}  // namespace

void DemaskingMachine::Describe(Type<DemaskingMachine>& type) {
    type.Field("hat", &DemaskingMachine::hat)
        .Field("podSnap", &DemaskingMachine::podSnap)
        .Field("smoke", &DemaskingMachine::smoke)
        .Field("poofFx", &DemaskingMachine::poofFx)
        .Field("initialLocalCoinPosition", &DemaskingMachine::initialLocalCoinPosition)
        .Field("finalMaskPosition", &DemaskingMachine::finalMaskPosition)
        .Field("removeAnimalTimer", &DemaskingMachine::removeAnimalTimer)
        .Field("workingTime", &DemaskingMachine::workingTime)
        .Field("interpolationCurve", &DemaskingMachine::interpolationCurve)
        .Watch("working", &DemaskingMachine::working)
        .Watch("animal", &DemaskingMachine::animal);
}

void DemaskingMachine::OnCreate() {
    animList = Owner().Require<DemaskingMachineAnimationsList>();
    animList->Init();
    StopToyAnimation();
}

void DemaskingMachine::OnTouch(std::shared_ptr<QuovTouch>) {
    // A tickle would replace the looping Active animation in the middle of a run.
    if (working) return;
    animList->actions->PlayAnimation(animList->Tickled, false);
    animList->actions->AddToPlaySequence(animList->Idle, true);
    SoundController::instance->PlaySound(Sounds::SqueakyToy);
}

void DemaskingMachine::PutAnimalInPod(BaseAnimalBehaviour& visitor) {
    // A visitor without a hat is not taken into the pod at all, and animal keeps its value.
    if (!visitor.DoesHatExist()) return;
    animal = visitor;
    machine_pod::TakeIn(*podSnap, visitor);
    visitor.PlayAnimation(Animations::EyesClose, true);
    BeginMatching();
}

void DemaskingMachine::TakeOverHat() {
    const Node& worn = animal->hat->GetInChildren<MeshRenderer>()->Owner();
    Node& copy = hat->Owner();
    // The copy takes the place, turn, size and material of the worn hat, which is then hidden, so
    // that the swap goes unnoticed.
    copy.SetPosition(worn.Position());
    copy.SetRotation(worn.Rotation());
    copy.SetLocalScale(worn.Scale());
    hat->material = animal->hatMaterial;
    animal->hat->SetActive(false);
}

void DemaskingMachine::BeginMatching() {
    // One run at a time, and none without a visitor, since the next line follows animal.
    if (working || !animal) return;
    animal->touchableCollider->SetEnabled(false);
    BeginToyAnimation();
    StartRoutine(HatRemovalRoutine());
    SoundController::instance->PlaySound(Sounds::MachineClick);
    SoundController::instance->PlaySound(Sounds::DemaskingMachine);
}

Routine DemaskingMachine::HatRemovalRoutine() {
    working = true;
    smoke->Play();
    co_await Seconds(SETTLE_SECONDS);
    // The visitor may have gone during the wait, so it is tested again.
    if (animal) TakeOverHat();
    // The start values are read only after TakeOverHat has moved the copy. Read earlier, they
    // would send the hat off from where the last run left it.
    const Vec3 initialMaskPosition = hat->Owner().LocalPosition();
    const Vec3 initialMaskScale = hat->Owner().LocalScale();
    for (float elapsed = 0; elapsed < workingTime;) {
        // The cap makes the last step land exactly on the end: with a workingTime of 3, 2.99 plus
        // a frame of 0.02 becomes 3, and the curve is read at 1. A workingTime of 0 skips the
        // loop, so nothing is divided by it.
        elapsed = std::min(elapsed + frame::Delta(), workingTime);
        const float blend = interpolationCurve.Evaluate(elapsed / workingTime);
        hat->Owner().SetLocalPosition(Lerp(initialMaskPosition, finalMaskPosition, blend));
        hat->Owner().SetLocalScale(Lerp(initialMaskScale, Vec3(0), blend));
        co_await NextFrame();
    }
    FinishMatchingSequence();
}

void DemaskingMachine::FinishMatchingSequence() {
    // From here the toy can be tickled again, though the visitor is still in the pod.
    working = false;
    smoke->Stop();
    StopToyAnimation();
    HideHat();
    if (animal) StartRoutine(RemoveAnimalRoutine());
}

void DemaskingMachine::HideHat() {
    // The copy's node stays and only loses its material, which TakeOverHat sets again for the next
    // visitor.
    hat->material = nullptr;
    if (animal) animal->RemoveHat();
}

Routine DemaskingMachine::RemoveAnimalRoutine() {
    // Made and saved as the hat goes, so that quitting now does not lose it.
    const Ref<Node> coin = World::instance->CreateCoinInstance(Owner().ToWorld(initialLocalCoinPosition));
    // The coin exists from now on but stays out of sight until the visitor has cheered.
    coin->SetActive(false);
    co_await machine_pod::CheerAndCrouch(animal, CHEER_SECONDS);

    // The coin may be gone after the wait, so it is tested before it is shown.
    if (coin) {
        coin->SetActive(true);
        Instantiate(poofFx, coin->Position());
    }
    co_await machine_pod::JumpOut(animal, removeAnimalTimer);
    // The visitor is let go only now, because both waits above still work on it.
    animal = nullptr;
}

void DemaskingMachine::BeginToyAnimation() {
    animList->actions->PlayAnimation(animList->Active, true);
}

void DemaskingMachine::StopToyAnimation() {
    animList->actions->PlayAnimation(animList->Idle, true);
}

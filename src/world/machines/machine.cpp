/*
 * Runs the matching machine from filled pods to a new baby. Placing or losing a creature leads to
 * DisplayResult(), which judges the pair and sets `result`; BeginMatching() starts a cycle only
 * from a correct one. OnFrame() then counts the working time and ends the cycle in
 * FinishMatchingSequence(), which empties the pods, spawns the baby and lets both parents jump out
 * through `machine_pod` routines. The running cycle lives in saved keys as a flag and two creature
 * ids, from which OnStart() can rebuild it.
 */
#include "world/machines/machine.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "world/audio/sound_controller.h"
#include "world/machines/machine_pod.h"
#include "world/machines/matching_scheme.h"
#include "world/machines/popup_matching_hint.h"
#include "world/save/analytics_wrapper.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"
#include "world/timers/timer.h"
#include "world/world.h"

namespace {

constexpr int RESULT_TRACK = 0;
constexpr int TOUCH_TRACK = 1;
constexpr float MIN_CHEER_SECONDS = 0.75f;
constexpr float MAX_CHEER_SECONDS = 1.25f;
constexpr float FLIGHT_SECONDS = 1;

UnicornTypes ChildOf(const BaseAnimalBehaviour& parent1, const BaseAnimalBehaviour& parent2) {
    return MatchingScheme::instance->TryMatch(parent1.animalData.type, parent2.animalData.type);
}

/// A kind's saved keys hold one creature, so the room must never get a second one.
bool IsNewKind(UnicornTypes kind) {
    return kind != UnicornTypes::None && !World::instance->AnimalExists(kind);
}

}  // namespace

void Machine::Describe(Type<Machine>& type) {
    type.Field("pod1Snap", &Machine::pod1Snap)
        .Field("pod2Snap", &Machine::pod2Snap)
        .Field("matchingHint", &Machine::matchingHint)
        .Field("timer", &Machine::timer)
        .Field("machineRigObj", &Machine::machineRigObj)
        .Field("egg", &Machine::egg)
        .Field("workingFx", &Machine::workingFx)
        .Field("machineIdle", &Machine::machineIdle)
        .Field("machineIdleQuestionMark", &Machine::machineIdleQuestionMark)
        .Field("machineCorrect", &Machine::machineCorrect)
        .Field("machineWrong", &Machine::machineWrong)
        .Field("machineProcessing", &Machine::machineProcessing)
        .Field("machineTouched", &Machine::machineTouched)
        .Field("workingTime", &Machine::workingTime)
        .Field("cooldownTime", &Machine::cooldownTime)
        .Watch("animal1", &Machine::animal1)
        .Watch("animal2", &Machine::animal2)
        .Watch("result", &Machine::result)
        .Watch("matchingResult", &Machine::matchingResult)
        .Watch("shownEgg", [](const Machine& machine) { return machine.egg->sprite; })
        .Watch("working", &Machine::working);
}

// The restore comes before the idle animation: with both pods filled again, SetMachineIdleAnim()
// returns early and the processing animation stays on.
void Machine::OnStart() {
    const Vec3 place = Owner().Position();
    Owner().SetPosition(World::OnFloor(place.x, place.z));
    if (timer) timer->Hide();
    if (SavedData::GetInt(keys::MATCHING_MACHINE_ACTIVE) == 1) RestoreCycle();
    SetMachineIdleAnim();
}

void Machine::RestoreCycle() {
    BaseAnimalBehaviour* first = World::instance->FindAnimalByID(SavedData::GetInt(keys::MATCHING_ANIMAL_1));
    BaseAnimalBehaviour* second = World::instance->FindAnimalByID(SavedData::GetInt(keys::MATCHING_ANIMAL_2));
    // The saved pair is taken back only if both creatures were found, they are two different ones,
    // and their child is still a kind that the room lacks. Otherwise the flag is cleared, so that
    // the next start does not try again.
    if (!first || !second || first == second || !IsNewKind(ChildOf(*first, *second))) {
        SavedData::SetInt(keys::MATCHING_MACHINE_ACTIVE, 0);
        return;
    }
    PutAnimalInPod(*first, Pod::First);
    PutAnimalInPod(*second, Pod::Second);
    // Elapsed time is not saved, so a restored cycle runs its full `workingTime` again.
    StartCycle();
}

void Machine::OnFrame() {
    // Clamped at zero, because the finish test below compares with exactly 0.
    cooldownTimer = std::max(cooldownTimer - frame::Delta(), 0.0f);
    // Runs before the test for full pods, so that a creature that has just left no longer counts
    // as half of a pair.
    ForgetAnimalsTakenOut();
    if (!ArePodsFull()) return;

    // The room may have gained this kind while the pair was waiting for the button. A running
    // cycle does not come here, because StartCycle() sets `result` to Waiting.
    if (result == MachineResults::Correct && !IsNewKind(matchingResult)) {
        SetResultWrong();
        matchingHint->Hide();
    } else if (working) {
        workingTimer += frame::Delta();
        // Both timers run side by side, and the later one decides. With a `workingTime` of 2 and a
        // `cooldownTime` of 5, a cycle started 1 second after the last finish has worked enough at
        // second 3 but ends at second 5.
        if (workingTimer >= workingTime && cooldownTimer == 0) FinishMatchingSequence();
    }
}

void Machine::OnTouch(std::shared_ptr<QuovTouch>) {
    AnswerTouch(machineTouched);
    SoundController::instance->PlaySound(Sounds::Pop);
}

void Machine::AnswerTouch(const RigAnimationRef& animation) {
    // Uses a track of its own, so the looping result animation on the other track is not replaced.
    machineRigObj->Play(TOUCH_TRACK, animation, false);
}

// The pods

bool Machine::TryPutAnimalInPod(BaseAnimalBehaviour& animal, Pod pod) {
    if (pod == Pod::First ? animal1 : animal2) return false;
    PutAnimalInPod(animal, pod);
    return true;
}

// Does not check whether the pod is taken: a creature already noted there would be overwritten
// without its pod being vacated. TryPutAnimalInPod() has that check. The slot is filled before
// DisplayResult(), which reads both slots.
void Machine::PutAnimalInPod(BaseAnimalBehaviour& animal, Pod pod) {
    const bool isFirst = pod == Pod::First;
    (isFirst ? animal1 : animal2) = animal;
    machine_pod::TakeIn(isFirst ? *pod1Snap : *pod2Snap, animal);
    animal.sphereCollider->trigger = false;
    // The first pod's creature looks right and the second's left.
    animal.animController->Turn(isFirst ? Direction::Right : Direction::Left);
    DisplayResult();
}

void Machine::ForgetAnimalsTakenOut() {
    for (Ref<BaseAnimalBehaviour>* animal : {&animal1, &animal2}) {
        // A creature in any state other than InPod has been taken out. Parents that are jumping
        // out after a cycle are not seen here, since their slots were emptied when the cycle
        // finished.
        if (!*animal || (*animal)->State() == AnimalState::InPod) continue;
        // The pod is opened while the slot still refers to the creature, and the slot is emptied
        // before DisplayResult(), which would otherwise judge the old pair once more.
        machine_pod::Vacate(**animal);
        *animal = nullptr;
        DisplayResult();
    }
}

// What it shows

void Machine::DisplayResult() {
    if (!ArePodsFull()) {
        SetMachineIdleAnim();
        return;
    }
    // Kept beyond this call: OnFrame() checks it again each frame while the pair waits, and it is
    // the kind that gets spawned at the end.
    matchingResult = ChildOf(*animal1, *animal2);
    if (IsNewKind(matchingResult)) {
        SetResultCorrect();
    } else {
        SetResultWrong();
    }
}

void Machine::SetResultCorrect() {
    // RecipeFor() is not null here, because `matchingResult` came out of a recipe in the same
    // list. If several recipes give the kind, the egg is that of the first.
    egg->sprite = MatchingScheme::instance->RecipeFor(matchingResult)->egg;
    Play(machineCorrect);
    result = MachineResults::Correct;
    SoundController::instance->PlaySound(Sounds::MachineApprove);
}

void Machine::SetResultWrong() {
    egg->sprite = nullptr;
    Play(machineWrong);
    result = MachineResults::Wrong;
    SoundController::instance->PlaySound(Sounds::MachineNegative);
    // An optional hint may have been overtaken by events; this gives a full one the chance to
    // replace it.
    if (matchingHint->popupType == PopupType::OptionalHint) matchingHint->TryShowHint();
}

void Machine::SetMachineIdleAnim() {
    // Full pods show a verdict or a running cycle, which the idle animation must not cover.
    if (ArePodsFull()) return;
    egg->sprite = nullptr;
    // The question mark needs both conditions: no new kind has two adult parents here, but at
    // least one has a single adult parent.
    Play(!matchingHint->CanMatch() && matchingHint->CanMatchOptional() ? machineIdleQuestionMark : machineIdle);
}

void Machine::Play(const RigAnimationRef& animation) {
    machineRigObj->Play(RESULT_TRACK, animation, true);
}

// The cycle

void Machine::BeginMatching() {
    if (working) return;
    if (ArePodsFull() && result == MachineResults::Correct) {
        SoundController::instance->PlaySound(Sounds::MachineClick);
        StartCycle();
        return;
    }
    // A press on the button cuts the bubble's quiet time short. Without this, TryShowHint() would
    // do nothing, as a cooling bubble does not count as away.
    if (matchingHint->state == PopupState::CoolDown) matchingHint->state = PopupState::Inactive;
    matchingHint->TryShowHint();
}

// Both pods must be full, since the two creatures are used without a check. Their touch colliders
// stay off until `machine_pod` sets them free after the jump.
void Machine::StartCycle() {
    animal1->touchableCollider->SetEnabled(false);
    animal2->touchableCollider->SetEnabled(false);
    StartTimer();
    // No longer Correct, so OnFrame() goes on to the timer instead of judging the pair again.
    result = MachineResults::Waiting;
    working = true;
    workingTimer = 0;
    workingFx->Play();
    SoundController::instance->PlaySound(Sounds::MachineWorking);
}

void Machine::StartTimer() {
    Play(machineProcessing);
    // Written at the start of the cycle, so that it can be restored if the room is rebuilt before
    // the end. FinishMatchingSequence() clears the flag, and the ids then no longer matter.
    SavedData::SetInt(keys::MATCHING_MACHINE_ACTIVE, 1);
    SavedData::SetInt(keys::MATCHING_ANIMAL_1, animal1->animalData.id);
    SavedData::SetInt(keys::MATCHING_ANIMAL_2, animal2->animalData.id);
    matchingHint->Hide();
}

void Machine::FinishMatchingSequence() {
    working = false;
    cooldownTimer = cooldownTime;
    matchingHint->BeginCoolDown();
    workingFx->Stop();
    // Each routine gets its own reference while the slot is emptied at once, which lets
    // SetMachineIdleAnim() below get past its test for full pods. The pod's collider stays off
    // until the creature lands, so nothing can be dropped there in the meantime.
    StartRoutine(RemoveAnimalRoutine(std::exchange(animal1, nullptr)));
    StartRoutine(RemoveAnimalRoutine(std::exchange(animal2, nullptr)));

    World::instance->SpawnBaby({matchingResult});
    SetMachineIdleAnim();
    SavedData::SetInt(keys::MATCHING_MACHINE_ACTIVE, 0);
    SavedData::SetInt(keys::MATCHING_COUNT, SavedData::GetInt(keys::MATCHING_COUNT) + 1);
    AnalyticsWrapper::TrackEventOnce(keys::event::USED_MATCHING_MACHINE);
}

Routine Machine::RemoveAnimalRoutine(Ref<BaseAnimalBehaviour> animal) {
    // Each parent draws its own cheering time, between 0.75 and 1.25 seconds, so the two do not
    // usually jump in step.
    co_await machine_pod::CheerAndCrouch(animal, rng::Real(MIN_CHEER_SECONDS, MAX_CHEER_SECONDS));
    co_await machine_pod::JumpOut(animal, FLIGHT_SECONDS);
}

/*
 * Seats creatures in a bed, lets them sleep until the seat's timer ends, and sends them back to
 * the room. Each creature's `animalBedState` goes from `Empty` through `Equipping`, `Equipped` and
 * `Removing` back to `Empty`, and `OnFrame` drives every step by looking at the occupied seats.
 * Seat numbers index the timers, positions and animals alike. What is saved on landing lets
 * `OnStart` put a sleeper back or close a sleep that has run out.
 */
#include "creatures/care/bed_behaviour.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/toys/hover_feedback.h"
#include "engine/core/wallclock.h"
#include "world/audio/sound_controller.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"
#include "world/timers/timer.h"
#include "world/world.h"

namespace {

constexpr float COOL_DOWN_SECONDS = 60;
constexpr float JUMP_ANIMATION_SPEED = 2;
constexpr float NEAREST_RETURN = -3;
constexpr float FARTHEST_RETURN = 2;
constexpr int NO_ANIMAL = -1;

/// Ten seconds with up to three adults in the room, 20 with four, 110 with ten.
std::chrono::seconds SleepLength(size_t adults) {
    // The whole-number division comes before the multiplication, so lengths move in steps of ten
    // seconds: seven adults give 49 / 10 = 4, and so 50 seconds.
    return std::chrono::seconds(10 * (adults * adults / 10) + 10);
}

// Applies only to creatures that bump into the bed; `OfferSeat` does not make these tests for its
// other callers.
bool MayWalkIn(const BaseAnimalBehaviour& animal) {
    return animal.State() != AnimalState::WaitingForFood && animal.State() != AnimalState::Dragging &&
           animal.interact_type != InteractionTypes::StrongSwipe;
}

}  // namespace

void BedBehaviour::Describe(Type<BedBehaviour>& type) {
    type.Field("hoverFeedback", &BedBehaviour::hoverFeedback)
        .Field("timers", &BedBehaviour::timers)
        .Field("animalPositions", &BedBehaviour::animalPositions)
        .Field("bedType", &BedBehaviour::bedType)
        .Watch("animals", &BedBehaviour::animals)
        .Check(&BedBehaviour::CheckSeats);
}

void BedBehaviour::CheckSeats() const {
    // `SeatCount` goes by the timers alone, and the positions are then indexed with the same
    // numbers.
    if (timers.size() != animalPositions.size()) throw DataError("each seat needs a timer and a position");
}

void BedBehaviour::OnCreate() {
    // Gives each seat an empty slot before `OnStart` restores sleepers into them.
    animals.resize(timers.size());
}

void BedBehaviour::OnStart() {
    for (int seat = 0; seat < SeatCount(); ++seat) RestoreSeat(seat);
    TryEnableHoverFeedback();
}

void BedBehaviour::OnFrame() {
    for (int seat = 0; seat < SeatCount(); ++seat) {
        if (IsSeatEmpty(seat)) continue;
        BaseAnimalBehaviour& animal = *animals[seat];
        const Vec3 at = animal.Owner().Position();
        if (animal.animalBedState == AnimalBedState::Equipping) {
            // The jump is called for on every frame while the state stays `Equipping`.
            // `FinalizeEquip` ends that by moving the state on to `Equipped`.
            animal.PerformJump(at, animalPositions[seat]->Position(), [&] { FinalizeEquip(animal); });
        } else if (animal.animalBedState == AnimalBedState::Equipped) {
            UpdateEquiped(animal);
        } else if (animal.animalBedState == AnimalBedState::Removing) {
            animal.PerformJump(at, animal.beginPos, [&] { FinalizeRemove(animal); });
        }
    }
}

void BedBehaviour::OnTriggerBegin(Collider& other) {
    auto* animal = other.Owner().Get<BaseAnimalBehaviour>();
    if (animal && MayWalkIn(*animal)) OfferSeat(*animal, true);
}

bool BedBehaviour::OfferSeat(BaseAnimalBehaviour& animal, bool walkedIn) {
    for (int seat = 0; seat < SeatCount(); ++seat) {
        if (!IsSeatEmpty(seat)) continue;
        // `BeginEquip` reads the seat from `bedData`, so it is filled in first.
        animal.InitBedSeatData(seat, true, walkedIn);
        BeginEquip(&animal, false);
        // True means that an empty seat was found; `BeginEquip` may still turn the creature away.
        return true;
    }
    return false;
}

void BedBehaviour::BeginEquip(BaseAnimalBehaviour* animal, bool equipLoad) {
    // All refusals come before the first change, so a creature that is turned away keeps its state
    // and the seat stays empty.
    if (!animal || !animal->CanInteract() || !animal->CanUseObject(Owner())) return;
    if (animal->State() == AnimalState::InToy || animal->animalBedState != AnimalBedState::Empty) return;

    animal->SetState(AnimalState::InBed);
    animal->baseAnimList->TrackMovement->setTimeScale(JUMP_ANIMATION_SPEED);
    animal->bedSeat = animal->bedData.seat;
    // The seat is claimed before the jump ends, so no other creature is offered it meanwhile.
    animals.at(animal->bedSeat) = animal;
    animal->sphereCollider->trigger = true;

    const Vec3 at = animal->Owner().Position();
    const float depth = Clamp(at.z, NEAREST_RETURN, FARTHEST_RETURN);
    // This is where the creature lands when it leaves, taken before it is moved onto the bed.
    // Depth is held between -3 and 2 and the height follows from it: a creature at z = 5 returns
    // to z = 2.
    animal->beginPos = {at.x, World::GetYFromZ(depth), depth};
    animal->Owner().SetParent(&Owner());

    animal->animalBedState = AnimalBedState::Equipping;
    // A restored sleeper goes straight to its place and skips `FinalizeEquip`, which would start a
    // new sleep and overwrite the saved end.
    if (equipLoad) {
        animal->Owner().SetPosition(animalPositions[animal->bedSeat]->Position());
        FallAsleep(*animal);
    } else if (!animal->bedData.enterOnCollision) {
        animal->jumpState = JumpState::InAir;
        animal->PlayAnimation(Animations::InTheAir, true);
    }
}

void BedBehaviour::FinalizeEquip(BaseAnimalBehaviour& animal) {
    const int seat = animal.bedSeat;
    // Read back as `selfSleep` if the sleep runs out before the bed is next restored.
    SavedData::SetInt(keys::BedSeatSelf(seat, bedType), animal.bedData.enterOnCollision);
    SavedData::SetInt(keys::BedSeatActive(seat, bedType), 1);
    SavedData::SetInt(keys::BedSeatAnimal(seat, bedType), animal.animalData.id);
    if (animal.bedData.showTimer) {
        Timer& timer = *timers[seat];
        timer.Show();
        timer.SetTime(SleepLength(World::instance->animals.size()), false, keys::BedSeatStart(seat, bedType));
        // The end is taken from the timer once `SetTime` has run, and `RestoreSeat` later compares
        // it with the wall clock.
        SavedData::SetString(keys::BedSeatEnd(seat, bedType), wallclock::ToText(timer.targetTime));
    }
    SoundController::instance->PlaySound(Sounds::AnimalDropOnBed, 1, true, animal.Owner().Position().x);
    FallAsleep(animal);
}

void BedBehaviour::FallAsleep(BaseAnimalBehaviour& animal) {
    animal.animalBedState = AnimalBedState::Equipped;
    animal.Sleep();
    // Undoes the doubled speed that the jump used.
    animal.baseAnimList->TrackMovement->setTimeScale(1);
    animal.PlayAnimation(Animations::Lay, true);
    animal.PlayAnimation(Animations::EyesClose, true);
    const float x = animal.Owner().Position().x;
    sleepingSources.push_back(SoundController::instance->PlayLoopSound(Sounds::AnimalSleeping, true, x));
    TryEnableHoverFeedback();
}

void BedBehaviour::UpdateEquiped(BaseAnimalBehaviour& animal) {
    Timer& timer = *timers[animal.bedSeat];
    if (!timer.IsDone()) return;
    timer.Hide();
    BeginRemove(animal);
}

void BedBehaviour::BeginRemove(BaseAnimalBehaviour& animal) {
    animal.coolDownTimer->StartTimer(Owner(), COOL_DOWN_SECONDS);
    animal.baseAnimList->TrackMovement->setTimeScale(JUMP_ANIMATION_SPEED);
    animal.PlayAnimation(Animations::Neutral, false);
    animal.animalBedState = AnimalBedState::Removing;
    // `front` must not be called on an empty deque.
    if (sleepingSources.empty()) return;
    SoundController::instance->StopLoopSound(sleepingSources.front());
    sleepingSources.pop_front();
}

void BedBehaviour::FinalizeRemove(BaseAnimalBehaviour& animal) {
    animal.animalBedState = AnimalBedState::Empty;
    animal.coolDownTimer->StartTimer(Owner(), COOL_DOWN_SECONDS);
    animal.sphereCollider->trigger = false;
    animal.Owner().SetParent(World::instance->gameParent.Get());
    animal.SetState(AnimalState::Walking);

    SavedData::SetInt(keys::BedSeatActive(animal.bedSeat, bedType), 0);
    // `bedSeat` still names the seat here. The slot is emptied before the hover check, which looks
    // through all of them.
    animals[animal.bedSeat] = nullptr;
    TryEnableHoverFeedback();
}

void BedBehaviour::RestoreSeat(int seat) {
    Timer& timer = *timers[seat];
    timer.Hide();
    // Anything but a saved 1 leaves the seat empty with its timer hidden.
    if (SavedData::GetInt(keys::BedSeatActive(seat, bedType)) != 1) return;

    BaseAnimalBehaviour* sleeper =
        World::instance->FindAnimalByID(SavedData::GetInt(keys::BedSeatAnimal(seat, bedType), NO_ANIMAL));
    const std::optional<double> end = wallclock::FromText(SavedData::GetString(keys::BedSeatEnd(seat, bedType)));
    // An end that is missing or can't be read counts as a sleep already over.
    if (!end || wallclock::Now() > *end) {
        ClearFinishedSleep(seat, sleeper);
        return;
    }
    timer.Show();
    // Passes the saved end rather than a new length, so time spent away counts towards the sleep.
    timer.SetTime(*end, true, keys::BedSeatStart(seat, bedType));
    if (!sleeper) return;
    sleeper->InitBedSeatData(seat, true, false);
    BeginEquip(sleeper, true);
}

void BedBehaviour::ClearFinishedSleep(int seat, BaseAnimalBehaviour* sleeper) {
    SavedData::SetInt(keys::BedSeatActive(seat, bedType), 0);
    if (!sleeper) return;
    sleeper->selfSleep = SavedData::GetInt(keys::BedSeatSelf(seat, bedType)) == 1;
    sleeper->coolDownTimer->StartTimer(Owner(), COOL_DOWN_SECONDS);
    SavedData::SetInt(keys::BedSeatAnimal(seat, bedType), NO_ANIMAL);
}

void BedBehaviour::TryEnableHoverFeedback() {
    // One occupied seat is enough to turn hovering off, so this is called again whenever a seat
    // may have been filled or emptied.
    hoverFeedback->canHover = std::ranges::none_of(animals, [](const auto& animal) { return bool(animal); });
}

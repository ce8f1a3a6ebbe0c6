#pragma once

#include <deque>

#include "engine/physics/3d/collider.h"
#include "world/touch/quov_touch.h"

class AudioSource;
class BaseAnimalBehaviour;
class HoverFeedback;
class Timer;

/// A bed with a countdown over each seat. A sleep runs on the wall clock, and so goes on while the game is closed.
class BedBehaviour : public Component, public ITouchable, public ITriggerListener {
public:
    static void Describe(Type<BedBehaviour>& type);

    bool IsSeatEmpty(int seat) const { return !animals.at(seat); }
    /// Offers the creature the first empty seat; false when there is none.
    bool OfferSeat(BaseAnimalBehaviour& animal, bool walkedIn);
    /// Takes the creature into the seat of its `bedData`, if it is free to sleep. With `equipLoad` there is no jump.
    void BeginEquip(BaseAnimalBehaviour* animal, bool equipLoad);

    void OnTouch(std::shared_ptr<QuovTouch>) override {}
    void OnTriggerBegin(Collider& other) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void CheckSeats() const;
    int SeatCount() const { return static_cast<int>(timers.size()); }

    void FinalizeEquip(BaseAnimalBehaviour& animal);
    void UpdateEquiped(BaseAnimalBehaviour& animal);
    void BeginRemove(BaseAnimalBehaviour& animal);
    void FinalizeRemove(BaseAnimalBehaviour& animal);

    void RestoreSeat(int seat);
    void ClearFinishedSleep(int seat, BaseAnimalBehaviour* sleeper);
    void FallAsleep(BaseAnimalBehaviour& animal);
    void TryEnableHoverFeedback();

    Ref<HoverFeedback> hoverFeedback;
    // One for each seat.
    std::vector<Ref<Timer>> timers;
    std::vector<Ref<Node>> animalPositions;
    std::vector<Ref<BaseAnimalBehaviour>> animals;
    /// Tells this bed's saved keys from another's.
    int bedType = 0;
    /// The snores, oldest first.
    std::deque<Ref<AudioSource>> sleepingSources;
};

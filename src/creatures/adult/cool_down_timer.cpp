/*
 * Remembers one object and counts frame time until the assigned seconds are over, then forgets it.
 * While it is remembered, that object and those like it are refused; with nothing remembered,
 * everything is allowed.
 */
#include "creatures/adult/cool_down_timer.h"

#include "creatures/care/bed_behaviour.h"
#include "creatures/toys/loose/toy_box.h"
#include "creatures/toys/toy_base.h"
#include "engine/core/frame.h"

namespace {

template <class Thing>
bool AreBoth(const Node& a, const Node& b) {
    return a.Get<Thing>() && b.Get<Thing>();
}

// Toys are alike when their types match, while any two beds are alike, and so are any two toy
// boxes.
bool AreAlike(const Node& a, const Node& b) {
    if (AreBoth<ToyBase>(a, b) && a.Get<ToyBase>()->toy_type == b.Get<ToyBase>()->toy_type) return true;
    return AreBoth<BedBehaviour>(a, b) || AreBoth<ToyBox>(a, b);
}

}  // namespace

void CoolDownTimer::Describe(Type<CoolDownTimer>& type) {
    type.Field("time", &CoolDownTimer::time)
        .Watch("state", &CoolDownTimer::state)
        .Watch("timerObject", &CoolDownTimer::timerObject);
}

void CoolDownTimer::StartTimer(Node& object, float seconds) {
    // NaN stands for the default and equals nothing, itself included, hence the isnan test. Zero
    // remains a real duration, which ends on the next frame counted.
    assignedTime = std::isnan(seconds) ? time : seconds;
    timerObject = object;
    state = TimerState::Counting;
}

void CoolDownTimer::Reset() {
    timerObject = nullptr;
    state = TimerState::None;
    timer = 0;
}

bool CoolDownTimer::IsCoolDownCompleteForObject(const Node& object) const {
    return !timerObject || (timerObject != &object && !AreAlike(*timerObject, object));
}

void CoolDownTimer::OnFrame() {
    if (state != TimerState::Counting) return;
    timer += frame::Delta();
    if (timer >= assignedTime) Reset();
}

/*
 * Turns touches into hops: a touch inside a key's collider queues that key's snap point, the base
 * class takes the creature there, and Strike finds the note to play. The backing beat and the
 * active animation run from EndEquip to EndRemove.
 */
#include "creatures/toys/music/toy_piano.h"

#include "creatures/toys/music/instrument_note.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/2d/collider_2d.h"

void ToyPiano::Describe(Type<ToyPiano>& type) {
    type.Base<ToyInstrument>()
        .Field("notes", &ToyPiano::notes)
        .Field("animList", &ToyPiano::animList)
        .Field("maxCountOfInputs", &ToyPiano::maxCountOfInputs);
}

void ToyPiano::OnCreate() {
    animController = animList->Init();
    StopToyAnimation();
}

void ToyPiano::OnTouch(std::shared_ptr<QuovTouch> touch) {
    ToyBase::OnTouch(touch);
    // A touch turned away here does not restart the stay, while one that misses the keys does.
    if (!IsEquipped() || QueuedHops() >= maxCountOfInputs) return;
    UpdateTouch(*touch);
    equipedTimer = 0;
}

void ToyPiano::UpdateTouch(const QuovTouch& touch) {
    if (touch.HasEnded()) return;
    const auto key =
        std::ranges::find_if(notes, [&](const auto& note) { return note->myCollider->Contains(touch.pos); });
    if (key != notes.end()) QueueHop(*(*key)->snapPoint);
}

void ToyPiano::EndEquip() {
    ToyInstrument::EndEquip();
    BeginToyAnimation();
}

void ToyPiano::EndRemove() {
    ToyInstrument::EndRemove();
    StopToyAnimation();
}

void ToyPiano::BeginToyAnimation() {
    beat = PlayLoopSound(Sounds::PianoDrums);
    animController->PlayAnimation(animList->actives.RandomAnim(), true);
}

void ToyPiano::StopToyAnimation() {
    // OnCreate comes through here before a beat has ever started, so an empty `beat` has to be
    // accepted.
    StopLoopSound(beat);
    animController->PlayAnimation(animList->idles.RandomAnim(), true);
}

void ToyPiano::Strike(Node& spot) {
    spot.GetInParents<InstrumentNote>()->Play();
}

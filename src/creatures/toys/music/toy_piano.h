#pragma once

#include "creatures/toys/music/toy_instrument.h"
#include "creatures/toys/toy_anim_list.h"

class InstrumentNote;

class PianoAnimList : public ToyAnimList {};

/// Its creature hops onto the keys that the player touches, over a backing beat. Each touch starts the stay afresh.
class ToyPiano : public ToyInstrument {
public:
    static void Describe(Type<ToyPiano>& type);

    void OnTouch(std::shared_ptr<QuovTouch> touch) override;

private:
    void OnCreate() override;
    void EndEquip() override;
    void EndRemove() override;
    void BeginToyAnimation() override;
    void StopToyAnimation() override;
    void Strike(Node& spot) override;
    /// Queues the key under the finger, if there is one.
    void UpdateTouch(const QuovTouch& touch);

    std::vector<Ref<InstrumentNote>> notes;
    Ref<PianoAnimList> animList;
    int maxCountOfInputs = 1;
    Ref<AudioSource> beat;
};

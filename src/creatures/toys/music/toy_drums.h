#pragma once

#include "creatures/toys/music/toy_instrument.h"

class AudioClip;
struct Template;

/// Its creature hops from drum to drum, and each tap adds a hop.
class ToyDrums : public ToyInstrument {
public:
    static void Describe(Type<ToyDrums>& type);

    void OnTouch(std::shared_ptr<QuovTouch> touch) override;

private:
    void EndEquip() override;
    void BeginToyAnimation() override;
    void Strike(Node& spot) override;
    void QueueRandomDrum();

    /// Each is a child of its drum's picture.
    std::vector<Ref<Node>> drumPositions;
    /// A stay begins with fewer than `maxJumps` hops; taps can fill the queue up to that.
    int minJumps = 1;
    int maxJumps = 2;
    std::vector<std::shared_ptr<AudioClip>> drumSounds;
    std::shared_ptr<Template> hitFx;
};

#pragma once

#include <deque>

#include "creatures/toys/toy_base.h"

/// A toy that is played by hopping from one spot to the next. The stay does not end while hops are waiting.
class ToyInstrument : public ToyBase {
public:
    static void Describe(Type<ToyInstrument>& type);

protected:
    /// The creature has come down on one of the queued spots.
    virtual void Strike(Node& spot) = 0;

    void EndEquip() override;
    void EquipedUpdate() override;
    void EndRemove() override;

    int QueuedHops() const { return static_cast<int>(hops.size()); }
    void QueueHop(Node& spot) { hops.emplace_back(spot); }

private:
    void Hop();

    std::deque<Ref<Node>> hops;
};

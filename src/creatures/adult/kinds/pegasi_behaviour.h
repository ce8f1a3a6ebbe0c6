#pragma once

#include "creatures/adult/kinds/unicorn_behaviour.h"

/// An adult of a flying kind. Its wings join in whatever it plays, and it plays at the speed of its tracks.
class PegasiBehaviour : public UnicornBehaviour {
public:
    std::shared_ptr<RigEntry> PlayAnimation(Animations anim, bool loop, Direction dir = Direction::Neutral,
                                            bool sequence = false, bool isInToy = false) override;
};

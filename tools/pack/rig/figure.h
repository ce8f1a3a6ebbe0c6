#pragma once

#include "engine/rig/rig_model.h"
#include "pack/rig/source.h"

namespace rigs {

/// What meshes and skins need to know of a slot.
struct SlotPlan {
    /// One bone for a stiff piece; several to bend along.
    std::vector<int> bones;
    /// Where each of the bones starts, and then where the last ends.
    std::vector<Vec2> joints;
    bool optional = false;
    /// Where each attachment was first named.
    std::vector<Value> mentions;
};

/// A rig's bones and slots, to which the later steps add.
struct Figure {
    explicit Figure(const Source& source);

    /// The index of the attachment that `name` spells, which is added to the slot if new; -1 for `none`.
    int Attachment(int slot, const Value& name);

    RigModel model;
    std::vector<SlotPlan> plans;
};

}  // namespace rigs

#pragma once

#include "engine/rig/rig_model.h"

/// The numbers that animations drive, in one row: those of every bone, then every slot's colour.
struct RigChannels {
    enum Bone { Rotate, X, Y, Scale, ScaleX, ScaleY, Squash, PER_BONE };
    enum Slot { Red, Green, Blue, Alpha, PER_SLOT };

    static int Of(int bone, Bone channel) { return bone * PER_BONE + channel; }
    static int Of(const RigModel& model, int slot, Slot channel) {
        return static_cast<int>(model.bones.size()) * PER_BONE + slot * PER_SLOT + channel;
    }
    static int Count(const RigModel& model) { return Of(model, static_cast<int>(model.slots.size()), Red); }
    static bool IsFactor(int boneChannel) { return boneChannel % PER_BONE >= Scale; }

    RigChannels() = default;
    /// The setup pose.
    explicit RigChannels(const RigModel& model);

    /// Lays an animation, at a time within its length, over what is there.
    void Apply(const RigAnimation& animation, float time);
    /// Moves the numbers a share of the way to another's, and takes its attachments.
    void BlendTo(const RigChannels& other, float share);

    Vec4 SlotColor(int slot) const;
    void SetSlotColor(int slot, Vec4 color);

    std::vector<float> values;
    /// By slot.
    std::vector<int> attachments;
    int firstColor = 0;
};

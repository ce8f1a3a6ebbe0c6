/*
 * Keeps a pose as one row of floats, seven to a bone and then four to a slot, with each slot's
 * attachment index beside it. The constructor lays down the setup pose, Apply writes keyed values
 * over it, and BlendTo mixes in a second row. Rows are matched by index alone, so both must come
 * from the same model.
 */
#include "engine/rig/rig_channels.h"

#include <algorithm>
#include <cmath>

RigChannels::RigChannels(const RigModel& model) : values(Count(model)), firstColor(Of(model, 0, Red)) {
    for (int channel = 0; channel < firstColor; ++channel) values[channel] = IsFactor(channel) ? 1 : 0;
    for (const RigSlot& slot : model.slots) {
        // The number of attachments pushed so far is this slot's index, so the colour has to be
        // set before the push.
        SetSlotColor(static_cast<int>(attachments.size()), slot.setupColor);
        attachments.push_back(slot.setupAttachment);
    }
}

void RigChannels::Apply(const RigAnimation& animation, float time) {
    for (const RigCurve& curve : animation.curves) {
        const float keyed = curve.At(time, animation.length);
        float& value = values[curve.channel];
        if (animation.additive && curve.channel < firstColor) {
            value = IsFactor(curve.channel) ? value * keyed : value + keyed;
        } else {
            value = keyed;
        }
    }
    for (const RigShowCurve& show : animation.shows) {
        const auto next = std::ranges::upper_bound(show.keys, time, {}, &RigShowKey::time);
        if (next != show.keys.begin()) attachments[show.slot] = (next - 1)->attachment;
    }
}

void RigChannels::BlendTo(const RigChannels& other, float share) {
    // Angles take the short way, or a finished somersault would unwind.
    for (int channel = Rotate; channel < firstColor; channel += PER_BONE) {
        const float turn = other.values[channel] - values[channel];
        // From 170 to -170 the turn is -340 and its remainder 20, so the start becomes -190, and
        // half way lies at -180 instead of 0.
        if (std::abs(turn) > 180) values[channel] = other.values[channel] - std::remainder(turn, 360.f);
    }
    for (size_t i = 0; i < values.size(); ++i) values[i] += (other.values[i] - values[i]) * share;
    attachments = other.attachments;
}

Vec4 RigChannels::SlotColor(int slot) const {
    const float* color = &values[firstColor + slot * PER_SLOT];
    return {color[Red], color[Green], color[Blue], color[Alpha]};
}

void RigChannels::SetSlotColor(int slot, Vec4 color) {
    for (int part = Red; part < PER_SLOT; ++part) values[firstColor + slot * PER_SLOT + part] = color[part];
}

/*
 * Looks up a rig's parts by name, going through the list from the front, so the first of two equal
 * names is found.
 */
#include "engine/rig/rig_model.h"

#include <algorithm>

namespace {

template <class Items, class Name>
int IndexOf(const Items& items, std::string_view name, Name nameOf) {
    const auto found = std::ranges::find(items, name, nameOf);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

int RigModel::FindBone(std::string_view name) const {
    return IndexOf(bones, name, &RigBone::name);
}

int RigModel::FindSlot(std::string_view name) const {
    return IndexOf(slots, name, &RigSlot::name);
}

int RigModel::FindSkin(std::string_view name) const {
    return IndexOf(skins, name, &RigSkin::name);
}

// The slot is used as an index unchecked, so a -1 from FindSlot must be ruled out first.
int RigModel::FindAttachment(int slot, std::string_view name) const {
    return IndexOf(slots[slot].attachments, name, std::identity());
}

const RigAnimation* RigModel::FindAnimation(std::string_view name) const {
    const int index = IndexOf(animations, name, &RigAnimation::name);
    // Points into the model's own list, so it holds only while that list is left as it is.
    return index < 0 ? nullptr : &animations[index];
}

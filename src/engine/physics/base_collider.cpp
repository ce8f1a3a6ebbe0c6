/*
 * Numbers colliders as they are enabled and keeps, on both sides, the lists of pairs that ignore
 * each other. The number is set before a collider enters its world and is back to 0 before it
 * leaves.
 */
#include "engine/physics/base_collider.h"

#include <algorithm>

void BaseCollider::Describe(Type<BaseCollider>& type) {
    type.Field("trigger", &BaseCollider::trigger).Field("material", &BaseCollider::material);
}

void BaseCollider::Ignore(BaseCollider& other, bool ignore) {
    const auto note = [ignore](BaseCollider& one, BaseCollider& partner) {
        // Removing the old entry first keeps a partner from being listed twice, and sweeps out
        // references that have gone empty.
        std::erase_if(one.ignored, [&](const Ref<BaseCollider>& entry) { return !entry || entry == &partner; });
        if (ignore) one.ignored.emplace_back(partner);
    };
    note(*this, other);
    note(other, *this);
}

bool BaseCollider::Ignores(const BaseCollider& other) const {
    return std::ranges::any_of(ignored, [&](const Ref<BaseCollider>& entry) { return entry == &other; });
}

void BaseCollider::OnEnable() {
    static uint64_t lastSerial = 0;
    serial = ++lastSerial;
    EnterWorld();
}

void BaseCollider::OnDisable() {
    serial = 0;
    LeaveWorld();
}

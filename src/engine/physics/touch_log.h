#pragma once

#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class BaseCollider;

/// Two colliders that are in contact, or overlap with at least one of them a trigger.
struct ColliderTouch {
    enum class Phase { Begin, Stay, End };

    /// Puts the collider that was enabled first on side `a`. `normal` points from `second` to `first`, and
    /// `velocity` is that of `second` as seen from `first`.
    ColliderTouch(BaseCollider& first, BaseCollider& second, Vec3 point = {}, Vec3 normal = {}, Vec3 velocity = {});

    /// Whether neither collider has been switched off since, even for a moment.
    bool IsCurrent() const;
    template <class Hook>
    Hook Pick(Hook begin, Hook stay, Hook end) const {
        return phase == Phase::Begin ? begin : phase == Phase::Stay ? stay : end;
    }
    auto Key() const { return std::tuple(serialA, serialB, trigger); }

    Ref<BaseCollider> a;
    Ref<BaseCollider> b;
    uint64_t serialA;
    uint64_t serialB;
    bool trigger;
    Phase phase = Phase::Begin;
    Vec3 point;
    Vec3 normal;
    Vec3 velocity;
};

/// Compares each step's touches with those of the step before, and tells the colliders in a fixed order.
class TouchLog {
public:
    /// A pair that is added twice in one step counts once.
    void Add(const ColliderTouch& touch) { found.push_back(touch); }
    /// Ends the collecting, and gives what began, stayed and ended.
    std::span<const ColliderTouch> Compare();
    /// Announces what `Compare` gave.
    void Deliver() const;

private:
    std::vector<ColliderTouch> found;
    std::vector<ColliderTouch> lasting;
    std::vector<ColliderTouch> changes;
};

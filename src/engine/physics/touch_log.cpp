#include "engine/physics/touch_log.h"

#include <algorithm>

#include "engine/physics/base_collider.h"

ColliderTouch::ColliderTouch(BaseCollider& first, BaseCollider& second, Vec3 point, Vec3 normal, Vec3 velocity)
    : a(first),
      b(second),
      serialA(first.Serial()),
      serialB(second.Serial()),
      trigger(first.trigger || second.trigger),
      point(point),
      normal(normal),
      velocity(velocity) {
    if (serialA < serialB) return;
    std::swap(a, b);
    std::swap(serialA, serialB);
    this->normal = -normal;
    this->velocity = -velocity;
}

bool ColliderTouch::IsCurrent() const {
    return a && b && a->Serial() == serialA && b->Serial() == serialB;
}

std::span<const ColliderTouch> TouchLog::Compare() {
    if (!std::ranges::is_sorted(found, {}, &ColliderTouch::Key))
        std::ranges::stable_sort(found, {}, &ColliderTouch::Key);
    const auto sameKey = [](const ColliderTouch& a, const ColliderTouch& b) { return a.Key() == b.Key(); };
    found.erase(std::unique(found.begin(), found.end(), sameKey), found.end());

    // Ends come first, so that a listener sees itself leave one place before it enters the next.
    changes.clear();
    auto now = found.begin();
    for (const ColliderTouch& before : lasting) {
        while (now != found.end() && now->Key() < before.Key()) ++now;
        if (now != found.end() && now->Key() == before.Key()) {
            now->phase = ColliderTouch::Phase::Stay;
        } else {
            changes.emplace_back(before).phase = ColliderTouch::Phase::End;
        }
    }
    changes.insert(changes.end(), found.begin(), found.end());
    lasting.swap(found);
    found.clear();
    return changes;
}

void TouchLog::Deliver() const {
    // Once announced to one side, a touch reaches the other too, even if the first switched itself off in answer.
    for (const ColliderTouch& touch : changes) {
        if (!touch.IsCurrent()) continue;
        touch.a->Announce(touch, *touch.b, 1);
        if (touch.a && touch.b) touch.b->Announce(touch, *touch.a, -1);
    }
}

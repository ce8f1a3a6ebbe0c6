#pragma once

#include "engine/core/cached_cast.h"
#include "engine/scene/component.h"

/// The first running `T` on a node, or null. `T` may be an interface.
template <class T>
T* RunningOn(const Node& node) {
    for (const auto& component : node.Components()) {
        if (T* match = component->IsRunning() ? CachedCast<T>(component.get()) : nullptr) return match;
    }
    return nullptr;
}

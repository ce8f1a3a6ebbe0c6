#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

/// Makes `self` the run's one `T`, on a root of its own that outlives the scenes, and answers true. A later one, as
/// the next scene brings it again, is destroyed and answers false.
template <class T>
bool BecomeSoleInstance(T& self, Ref<T>& instance) {
    if (instance) {
        self.Destroy();
        return false;
    }
    instance = &self;
    // Kept on its own, wherever the scene has put it.
    self.Owner().SetParent(nullptr);
    self.Owner().KeepAcrossScenes();
    return true;
}

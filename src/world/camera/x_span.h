#pragma once

#include "engine/scene/node.h"

/// How far some things reach along the room. It always includes x 0.
struct XSpan {
    void Include(float x) {
        min = std::min(min, x);
        max = std::max(max, x);
    }
    void Include(const XSpan& other) {
        Include(other.min);
        Include(other.max);
    }

    /// Of those that are switched on.
    static XSpan OfShown(const std::vector<Ref<Node>>& nodes) {
        XSpan span;
        for (const auto& node : nodes) {
            if (node && node->IsActiveSelf()) span.Include(node->Position().x);
        }
        return span;
    }

    float min = 0;
    float max = 0;
};

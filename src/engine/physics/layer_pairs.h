/*
 * Stores each pair in both orders, so that after Set(2, 5, true) both Has(2, 5) and Has(5, 2)
 * hold.
 */
#pragma once

#include <array>
#include <bitset>

#include "engine/scene/layers.h"

/// A set of unordered pairs of layers.
class LayerPairs {
public:
    void Set(int a, int b, bool included) {
        rows.at(a).set(b, included);
        rows.at(b).set(a, included);
    }
    bool Has(int a, int b) const { return rows.at(a).test(b); }

private:
    std::array<std::bitset<layers::COUNT>, layers::COUNT> rows;
};

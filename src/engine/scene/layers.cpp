/*
 * Keeps the layer names in one table for the whole program, where a name's position is its layer
 * number. Names are only ever appended, so a number once given keeps its meaning.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <vector>

#include "engine/core/value.h"

namespace layers {
namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names = {"Default", "UI"};
    return names;
}

}  // namespace

int Find(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    return found == Names().end() ? -1 : static_cast<int>(found - Names().begin());
}

int Named(std::string_view name) {
    if (const int known = Find(name); known >= 0) return known;
    // A `LayerMask` has 32 bits, so a 33rd name is refused.
    if (Names().size() == COUNT) throw DataError("there is no room for the layer " + std::string(name));
    Names().emplace_back(name);
    return static_cast<int>(Names().size()) - 1;
}

const std::string& NameOf(int layer) {
    static const std::string unnamed;
    return layer >= 0 && layer < std::ssize(Names()) ? Names()[layer] : unnamed;
}

}  // namespace layers

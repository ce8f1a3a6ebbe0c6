/*
 * Decides which of two sortables is drawn first, and keeps a map from nodes to their enabled
 * sorting groups.
 */
#include "engine/render/sortable.h"

void Sortable::Describe(Type<Sortable>& type) {
    type.Field("sortingLayer", &Sortable::layer).Field("sortingOrder", &Sortable::sortingOrder);
}

Sortable::Sortable() {
    static uint32_t births = 0;
    // Gives each sortable its own number, which settles ties in `IsBehind`.
    birthOrder = births++;
}

std::string Sortable::SortingLayer() const {
    return NameOf(layer);
}

void Sortable::SetSortingLayer(const std::string& name) {
    layer = EnumFromName<Layer>(name).value_or(Layer::Default);
}

bool Sortable::IsBehind(const Sortable& other) const {
    const auto keyOf = [](const Sortable& sortable) {
        // Compared from left to right, so z matters only when layer and order are equal. It is
        // negated so that the greater z is behind: of z 5 and z 2, -5 is less than -2, and the
        // first is drawn first.
        return std::tuple(sortable.layer, sortable.sortingOrder, -sortable.Owner().Position().z, sortable.birthOrder);
    };
    return keyOf(*this) < keyOf(other);
}

void SortingGroup::Describe(Type<SortingGroup>& type) {
    type.Base<Sortable>();
}

SortingGroup::ByNode& SortingGroup::Running() {
    static ByNode groups;
    return groups;
}

void SortingGroup::OnEnable() {
    Running()[&Owner()] = this;
}

void SortingGroup::OnDisable() {
    Running().erase(&Owner());
}

#pragma once

#include <cstddef>

/// Calls `visit(object)` for each of `items`, pointers to objects that lie all over memory, in order. It asks the
/// processor for each object some turns before its own, and has `ahead(object)` ask for what the object leads to a few
/// turns later, once the object itself is likely at hand: a loop over scattered objects then waits on memory far less.
/// `visit` must leave the list as it is.
template <class Pointers, class Ahead, class Visit>
void VisitAhead(const Pointers& items, Ahead ahead, Visit visit) {
    constexpr size_t OBJECTS_AHEAD = 8;
    constexpr size_t WHAT_THEY_LEAD_TO_AHEAD = 4;
    const size_t count = items.size();
    for (size_t index = 0; index < count; ++index) {
        if (index + OBJECTS_AHEAD < count) __builtin_prefetch(items[index + OBJECTS_AHEAD]);
        if (index + WHAT_THEY_LEAD_TO_AHEAD < count) ahead(*items[index + WHAT_THEY_LEAD_TO_AHEAD]);
        visit(*items[index]);
    }
}

#pragma once

#include <cstddef>
#include <functional>

/// Runs `work(0)` to `work(count - 1)` on the cores that are free, and may be nested. If any of them throw, the rest
/// still run, and one std::runtime_error then carries all their messages, in order, one to a line.
void InParallel(size_t count, const std::function<void(size_t)>& work);

/// The same for each item of a vector.
template <class Items, class Work>
void ForEachInParallel(Items&& items, Work work) {
    InParallel(items.size(), [&](size_t index) { work(items[index]); });
}

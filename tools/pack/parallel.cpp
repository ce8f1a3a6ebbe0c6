/*
 * Hands out indices from one atomic counter to the calling thread and to helpers. One semaphore
 * for the whole process limits the helpers, so nested loops share the cores instead of multiplying
 * their threads.
 */
#include "pack/parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <semaphore>
#include <thread>
#include <vector>

namespace {

std::counting_semaphore<>& FreeCores() {
    // One less than the cores, for the thread that calls.
    static std::counting_semaphore<> cores(std::max(1u, std::thread::hardware_concurrency()) - 1);
    return cores;
}

}  // namespace

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::string> faults(count);
    std::atomic<size_t> next = 0;
    const auto doOne = [&] {
        // Several threads may pass the loop test for the last item, hence the second test below.
        const size_t index = next++;
        try {
            if (index < count) work(index);
        } catch (const std::exception& error) {
            faults[index] = error.what();
        }
    };
    std::vector<std::jthread> assistants;
    while (next < count) {
        // Hires no more helpers than there are items left beside its own.
        while (next + assistants.size() + 1 < count && FreeCores().try_acquire()) {
            assistants.emplace_back([&] {
                while (next < count) doOne();
                FreeCores().release();
            });
        }
        doOne();
    }
    // While this thread only waits, a nested loop can have its core.
    FreeCores().release();
    // Joins the helpers, which use this function's local variables.
    assistants.clear();
    FreeCores().acquire();

    std::erase(faults, "");
    if (!faults.empty()) throw std::runtime_error(fmt::to_string(fmt::join(faults, "\n")));
}

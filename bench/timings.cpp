/*
 * Collects one steady-clock sample per call and reduces the samples to a median.
 */
#include <algorithm>
#include <chrono>
#include <cmath>

#include "benchmarks.h"

void Timings::Measure(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    milliseconds.push_back(elapsed.count());
}

double Timings::MedianMs() const {
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    // Of an even count this takes the upper middle sample; with none, at() throws.
    return std::round(sorted.at(sorted.size() / 2) * 1000) / 1000;
}

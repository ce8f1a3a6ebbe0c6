#pragma once

#include <functional>
#include <vector>

#include "engine/core/value.h"

// Each benchmark has a file of its own and a line in main.cpp, and answers its figures as a map.
Value BenchSprites();
Value BenchStartUp();
Value BenchDownload();
Value BenchColoring();
Value BenchPostcard();
Value BenchRoom();
Value BenchConsole();

/// Wall-clock timings of one piece of work.
class Timings {
public:
    void Measure(const std::function<void()>& work);
    /// To a microsecond.
    double MedianMs() const;

private:
    std::vector<double> milliseconds;
};

/*
 * Looks up the benchmark named on the command line, runs it and prints its figures as one line of
 * JSON. That line goes to standard output, while errors and the usage text go to standard error,
 * so a script can tell them apart.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <string_view>

#include "benchmarks.h"

namespace {

struct Benchmark {
    std::string_view name;
    std::string_view summary;
    Value (*run)();
};

// A new benchmark needs a row here and its function declared in benchmarks.h. The name is what the
// user types and must match exactly.
constexpr Benchmark BENCHMARKS[] = {
    {"sprites", "a frame of 2,000 moving sprites, against one raw GL call for the same quads", BenchSprites},
    {"startup", "from the start of a process to its first picture of the launch screen", BenchStartUp},
    {"download", "64 MiB from a loopback server: memory, and time against curl", BenchDownload},
    {"coloring", "a quick brush stroke and a bucket fill into a page-sized region, and reading and encoding it",
     BenchColoring},
    {"postcard", "the picture of a hat with a dozen stickers that a creature is sent, taken and encoded",
     BenchPostcard},
    {"room",
     "the fullest room at 1280x720: a frame's main-thread time without GL, its whole time, draw calls, "
     "allocations, peak memory and the slowest scene switch",
     BenchRoom},
    {"console", "a frame of the debug console's full log window, the first one, and the memory that opening takes",
     BenchConsole},
};

int Run(const Benchmark& benchmark) {
    try {
        // Printed after the run has returned, so a benchmark that throws prints no partial figures
        // here.
        fmt::print("{}\n", benchmark.run().ToJson());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench {}: {}\n", benchmark.name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const Benchmark& benchmark : BENCHMARKS) {
        // No argument, several, or an unknown name all fall through to the usage and a failing
        // exit code.
        if (argc == 2 && benchmark.name == argv[1]) return Run(benchmark);
    }
    fmt::print(stderr, "Usage: bench NAME\nPrints the figures of one benchmark as a line of JSON.\n\n");
    for (const Benchmark& benchmark : BENCHMARKS)
        fmt::print(stderr, "  {:<10} {}\n", benchmark.name, benchmark.summary);
    return EXIT_FAILURE;
}

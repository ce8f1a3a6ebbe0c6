// The layer that speaks words. Each phrase gets a speech synthesiser of its own, in a process of its own, because
// one that has spoken before does not say the same thing the same way again.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstring>

#include "pack/sound/layers.h"
#include "pack/sound/source_text.h"

namespace sound {
namespace {

constexpr double SPOKEN_RATE = 22050;
constexpr std::size_t WAVE_HEADER_BYTES = 44;

/// Runs a program and returns what it printed, or nothing when it failed.
std::string OutputOf(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);

    std::string output;
    std::array<char, 4096> block{};
    for (ssize_t size = 0; (size = read(ends[0], block.data(), block.size())) > 0;) output.append(block.data(), size);
    close(ends[0]);
    int status = 0;
    return started && waitpid(child, &status, 0) == child && status == 0 ? output : std::string();
}

}  // namespace

Signal RenderSpeech(const YAML::Node& layer, Take take) {
    // Slow speech played faster comes from a smaller throat: a pony's instead of a grown-up's.
    const double speed = std::exp2(take.semitones / 12);
    const long wordsPerMinute = std::lround(Positive(layer, "pace", 140) / (speed * take.stretch));
    const std::string wave =
        OutputOf({"espeak-ng", "--stdout", "-z", "-a", "70", "-p", "62", "-s", std::to_string(wordsPerMinute), "-v",
                  Required(layer, "speaker").Scalar(), "--", layer["say"].as<std::string>()});
    if (wave.size() <= WAVE_HEADER_BYTES) Reject(layer, "espeak-ng could not say this");

    std::vector<std::int16_t> samples((wave.size() - WAVE_HEADER_BYTES) / sizeof(std::int16_t));
    std::memcpy(samples.data(), wave.data() + WAVE_HEADER_BYTES, samples.size() * sizeof(std::int16_t));
    Signal signal = Resample(Signal(samples.begin(), samples.end()), speed * SPOKEN_RATE / SAMPLE_RATE);
    KeepBand(signal, 160, 5500);
    return signal;
}

}  // namespace sound

/*
 * Fills the debug console's log with 3,000 entries, then times frames with the console closed, the
 * first open frame, and more frames with it open. The order matters: the closed frames must come
 * before anything that opening sets up, and the peak memory read around the opening can only grow.
 */
#include <GLES3/gl3.h>
#include <sys/resource.h>

#include "benchmarks.h"
#include "engine/register.h"
#include "engine/render/render.h"
#include "engine/scene/game_loop.h"
#include "engine/scene/scenes.h"
#include "shell/debug/daddy.h"

namespace {

using EngineToolBag::WhoIsYourDaddy::Daddy;

constexpr int ENTRIES = 3000;
constexpr int MEASURED_FRAMES = 200;
constexpr float FRAME_SECONDS = 1.0f / 60;

// Linux gives ru_maxrss in KiB as the highest so far; it does not fall when memory is freed. Two
// readings differ by how far the peak rose, which is 0 if the work fitted under the old peak.
long PeakKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// The frame step and the picture, each timed on its own.
struct FrameTimings {
    Timings step;
    Timings picture;

    void Measure(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            step.Measure([] { game_loop::RunFrame(FRAME_SECONDS); });
            picture.Measure([] { (void)render::Screenshot(); });
        }
    }
};

}  // namespace

Value BenchConsole() {
    RegisterEngine();
    Daddy::Start();
    Daddy& console = *scenes::Find<Daddy>();
    for (int entry = 0; entry < ENTRIES; ++entry) {
        logs::Info("Entry {} of a long log, about as long as the lines that the game writes", entry);
    }
    FrameTimings closed;
    closed.Measure(MEASURED_FRAMES);

    // The first open frame wakes the interface and lays out its fonts.
    const long peakBefore = PeakKib();
    console.isOpen = console.isLogWindowOpen = true;
    // Step and picture share one sample here, and the median of one sample is that sample.
    Timings first;
    first.Measure([] {
        game_loop::RunFrame(FRAME_SECONDS);
        (void)render::Screenshot();
    });
    FrameTimings open;
    open.Measure(MEASURED_FRAMES);
    const long peakAfter = PeakKib();
    game_loop::Shutdown();
    return Value::Map{{"firstOpenFrameMs", first.MedianMs()},
                      {"openStepMs", open.step.MedianMs()},
                      {"openPictureMs", open.picture.MedianMs()},
                      {"closedStepMs", closed.step.MedianMs()},
                      {"closedPictureMs", closed.picture.MedianMs()},
                      {"logBytes", static_cast<double>(console.PrintEntries().size())},
                      {"openingKib", static_cast<double>(peakAfter - peakBefore)}};
}

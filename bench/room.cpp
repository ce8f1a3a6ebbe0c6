/*
 * Runs the game through a Player in a temporary data folder and measures a crowded room.
 * WriteFullestRoom prepares the saved game and its pictures before EnterRoom; then Bench::Run
 * measures frames at each stop, again with fewer adults, and last the scene switches. Frame takes
 * the samples, and Run reduces them to medians, a percentile and maxima. The full room must be
 * measured first, since the later steps destroy adults and leave the scene.
 */
#include <GLES3/gl3.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "allocations.h"
#include "benchmarks.h"
#include "creatures/adult/hat_file.h"
#include "creatures/toys/collideable.h"
#include "creatures/toys/toy_base.h"
#include "engine/render/render.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scenes.h"
#include "playtest/steps.h"
#include "world/decor/painting.h"
#include "world/save/keys.h"
#include "world/world.h"

namespace {

constexpr Vec2i SIZE{1280, 720};
constexpr int PAINTINGS = 6;
constexpr int TROPHIES = 5;
constexpr float BALL_PIT_X = 20.8f;
/// The walk along the room, from the ball pit, where most goes on, past the paintings to both ends.
constexpr float STOPS[] = {BALL_PIT_X, 0, -22, -45, 45};
constexpr int FRAMES_AT_A_STOP = 240;
/// The room with fewer adults, to see how the cost grows with them.
constexpr int FEWER_ADULTS[] = {16, 8, 1};
constexpr int FRAMES_PER_COUNT = 240;
constexpr const char* GAMES[] = {"Jumper", "Drawing", "Basketball", "Postcard", "Sequence"};

// CPU time of the calling thread alone: sleeping, waiting and the work of other threads do not add
// to it.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Takes a copy because nth_element reorders it. Of an even count it answers the upper middle
// value: 3 for {1, 2, 3, 4}.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

double Percentile99(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // The five stops give 5 * 240 = 1,200 frames, so this picks index 1,188 and leaves 11 values
    // above it.
    return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

double Rounded(double milliseconds) {
    return std::round(milliseconds * 1000) / 1000;
}

/// Every kind grown up, spread along the room with two at the ball pit, every decoration and trophy won, every
/// frame painted and every creature in a hat.
void WriteFullestRoom(const Player& player) {
    constexpr float LEFT = -50;
    constexpr float RIGHT = 50;
    SavedGame saved;
    for (int index = 0; index < KIND_COUNT; ++index) {
        // The first two stand at 20.8 - 1.5 = 19.3 and at 22.3, near enough for FillBallPit to
        // find them. The others are spaced evenly by index, the last at 50.
        const float x = index < 2 ? BALL_PIT_X - 1.5f + 3 * index : LEFT + (RIGHT - LEFT) * index / (KIND_COUNT - 1);
        saved.Adult(static_cast<UnicornTypes>(index), x);
    }
    saved.Decorations(World::toyCount);
    for (int number = 0; number < TROPHIES; ++number) saved.Set(keys::TrophyOwned(number), 1);
    saved.Set(keys::TROPHY_LEVEL, TROPHIES).Set(keys::ALL_TROPHIES_COLLECTED, 1);
    saved.Set(keys::TUTORIAL_MODE, 0);
    saved.WriteFor(player);

    // The game puts these in its data folder, which is not open yet.
    const Path data = player.setup.dataFolder;
    for (int index = 0; index < PAINTINGS; ++index) {
        Image painting(400, 300, Pixel{static_cast<uint8_t>(60 + 30 * index), 150, 220, 255});
        for (int y = 100; y < 200; ++y) {
            // The stripe moves 40 pixels with each painting, so no two pictures are equal; the
            // sixth ends at 5 * 40 + 120 = 320, inside the width of 400.
            for (int x = 40 * index; x < 40 * index + 120; ++x) painting.At(x, y) = {250, 210, 80, 255};
        }
        files::Write(data / Painting::FileOf(index).filename(), painting.EncodePng());
    }
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        Image hat(256, 256, Pixel{0, 0, 0, 0});
        // A party hat, narrowing towards the top.
        for (int y = 40; y < 200; ++y) {
            // Row 40 is 160 pixels wide, from 48 to 207; at row 199 half is 0 and nothing is
            // drawn.
            const int half = (200 - y) / 2;
            for (int x = 128 - half; x < 128 + half; ++x) hat.At(x, y) = {230, 90, static_cast<uint8_t>(8 * kind), 255};
        }
        files::Write(data / HatFile(static_cast<UnicornTypes>(kind)).filename(), hat.EncodePng());
    }
}

/// Carries the two adults beside the ball pit into it.
void FillBallPit(Player& player) {
    ScrollTo(player, BALL_PIT_X);
    Node& pit = *player.Until("@ItemsDisplay").node->Find("BallPit");
    const std::vector<Collideable*> dropAreas = pit.GetAllInChildren<Collideable>();
    std::vector<Spot> riders;
    for (const Spot& adult : player.Find("@BaseAnimalBehaviour")) {
        if (std::abs(adult.World().x - BALL_PIT_X) < 3) riders.push_back(adult);
    }
    const std::vector<ToyBase*> seats = pit.GetAllInChildren<ToyBase>();
    // Stops at the shorter list, so spare seats stay empty and spare riders are not carried.
    for (size_t index = 0; index < seats.size() && index < riders.size(); ++index) {
        const auto area =
            std::ranges::find_if(dropAreas, [&](const Collideable* each) { return each->toy == seats[index]; });
        if (area != dropAreas.end()) Carry(player, riders[index], (*area)->Owner());
    }
    player.Wait(1);
    for (const Spot& rider : riders) player.Tap(rider);
}

// The vectors get one value per frame; drawCalls keeps the highest count of a frame.
struct Frames {
    std::vector<double> cpuMs;
    std::vector<double> wholeMs;
    std::vector<double> allocations;
    int drawCalls = 0;
};

class Bench {
public:
    Bench() : player({.dataFolder = MakeFolder(), .seed = 1, .size = SIZE}) {}

    ~Bench() {
        // The player quits before the data folder it runs on is deleted.
        player.Quit();
        std::filesystem::remove_all(player.setup.dataFolder);
    }

    Value Run() {
        WriteFullestRoom(player);
        EnterRoom(player);
        target.emplace(SIZE.x, SIZE.y);
        FillBallPit(player);
        Frames room;
        for (const float x : STOPS) {
            ScrollTo(player, x);
            Measure(room, FRAMES_AT_A_STOP);
        }

        // The full count is measured over all the stops, the smaller counts below at the ball pit
        // only.
        Value::Map cpuMsByAdults{{std::to_string(player.Count("@BaseAnimalBehaviour")), Rounded(Median(room.cpuMs))}};
        ScrollTo(player, BALL_PIT_X);
        for (const int count : FEWER_ADULTS) {
            std::vector<Spot> adults = player.Find("@BaseAnimalBehaviour");
            // Keeps the first count adults and destroys the rest. Each pass starts from what the
            // last one left, so the counts must fall.
            for (size_t index = count; index < adults.size(); ++index) adults[index].node->Destroy();
            // Keeps the frames right after the removal out of the samples.
            player.RunFrames(2);
            Frames fewer;
            Measure(fewer, FRAMES_PER_COUNT);
            cpuMsByAdults.push_back(
                {std::to_string(player.Count("@BaseAnimalBehaviour")), Rounded(Median(fewer.cpuMs))});
        }

        double slowestSwitch = 0;
        for (const char* game : GAMES) {
            // A braced list is evaluated from left to right, so each game is entered first and the
            // room loaded again after it; both directions compete for the slowest.
            slowestSwitch = std::max({slowestSwitch, SwitchMs(game), SwitchMs("Game")});
        }

        // Read last, so that the peak covers the scene switches too.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return Value::Map{
            {"cpuMs", Rounded(Median(room.cpuMs))},
            {"frameP99Ms", Rounded(Percentile99(room.wholeMs))},
            {"drawCalls", room.drawCalls},
            {"allocationsPerFrame", Median(room.allocations)},
            {"peakMiB", std::round(static_cast<double>(usage.ru_maxrss) / 1024)},
            {"sceneSwitchMs", Rounded(slowestSwitch)},
            {"cpuMsByAdults", cpuMsByAdults},
        };
    }

private:
    static Path MakeFolder() {
        // mkdtemp writes the folder's name over the six X's, hence the writable string.
        std::string folder = std::filesystem::temp_directory_path() / "glimmerhoof-bench-XXXXXX";
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
        return folder;
    }

    /// One frame as a window would have it: the game's step, the screen drawn, and GL done with it.
    void Frame(Frames& frames) {
        const uint64_t allocationsBefore = allocations::OnThisThread();
        const double wallBefore = WallSeconds();
        const double cpuBefore = ThreadSeconds();
        const double driverBefore = render::DriverSeconds();
        player.RunFrames();
        render::DrawScreenInto(*target);
        const double driver = render::DriverSeconds() - driverBefore;
        // Read before glFinish, and less the time counted for the driver, so that waiting for GL
        // stays out of it. With 5 ms of CPU time and 2 ms in the driver, the sample is 3.
        frames.cpuMs.push_back((ThreadSeconds() - cpuBefore - driver) * 1000);
        frames.allocations.push_back(static_cast<double>(allocations::OnThisThread() - allocationsBefore));
        glFinish();
        frames.wholeMs.push_back((WallSeconds() - wallBefore) * 1000);
        frames.drawCalls = std::max(frames.drawCalls, render::ScreenDrawCalls());
    }

    void Measure(Frames& frames, int count) {
        for (int index = 0; index < count; ++index) Frame(frames);
    }

    /// From asking for the scene to the end of its first picture.
    double SwitchMs(const char* scene) {
        const double before = WallSeconds();
        scenes::Load(scene);
        while (scenes::ActiveName() != scene) player.RunFrames();
        Frames first;
        Frame(first);
        // Taken before the wait, which gives the new scene a moment ahead of the next switch
        // without being timed.
        const double milliseconds = (WallSeconds() - before) * 1000;
        player.Wait(1);
        return milliseconds;
    }

    Player player;
    std::optional<RenderTexture> target;
};

}  // namespace

Value BenchRoom() {
    return Bench().Run();
}

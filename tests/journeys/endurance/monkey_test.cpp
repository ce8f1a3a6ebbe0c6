#include <malloc.h>
#include <unistd.h>

#include <set>

#include "creatures/adult/animal_state.h"
#include "engine/core/names.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "journeys/endurance/endurance.h"
#include "journeys/journey.h"
#include "playtest/monkey.h"
#include "playtest/steps.h"
#include "world/save/keys.h"
#include "world/world.h"

namespace {

constexpr double LOOK_EVERY = 3;
constexpr int LOOKS_PER_PICTURE = 10;
/// Longer than any of these lasts in play.
constexpr double LONGEST_PASSING_STATE = 60;
constexpr AnimalState PASSING_STATES[] = {AnimalState::Dragging,   AnimalState::GetBackUp,     AnimalState::MidAir,
                                          AnimalState::Jumping,    AnimalState::Talking,       AnimalState::Eating,
                                          AnimalState::Pooping,    AnimalState::ShowAffection, AnimalState::Dizzy,
                                          AnimalState::StopForFood};
/// A picture with fewer colours than this, twice running, is a dead screen.
constexpr int FEWEST_COLOURS = 12;
constexpr int ENOUGH_SAMPLES = 4;
#ifdef __SANITIZE_ADDRESS__
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif

/// Game minutes of each case; the long form plays about ten game hours in all.
int Minutes() {
    if (const char* minutes = std::getenv("GLIMMERHOOF_MONKEY_MINUTES")) return std::max(1, std::atoi(minutes));
    return Rounds(1, 23);
}

/// After handing back to the system what the allocator keeps free, so that what is left is what is in use.
double ResidentMiB() {
    malloc_trim(0);
    long pages = 0;
    long resident = 0;
    if (FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

int Colours(const Image& picture) {
    std::set<uint32_t> colours;
    for (int y = 0; y < picture.height; y += 8) {
        for (int x = 0; x < picture.width; x += 8) {
            const Pixel pixel = picture.At(x, y);
            colours.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
        }
    }
    return static_cast<int>(colours.size());
}

struct Start {
    const char* name;
    /// Empty for the room.
    const char* scene;
};

struct Progress {
    const char* name;
    SavedGame (*make)();
};

const Start STARTS[] = {{"Room", ""},
                        {"Jumper", "Jumper"},
                        {"Drawing", "Drawing"},
                        {"Basketball", "Basketball"},
                        {"Postcard", "Postcard"},
                        {"Sequence", "Sequence"},
                        {"Mountain", "Mountain"},
                        {"Flying", "FlyingPrototype"},
                        {"Dancing", "DancingPrototype"}};

const Progress PROGRESS[] = {
    {"New", [] { return SavedGame(); }},
    {"Young",
     [] {
         SavedGame saved;
         saved.Adult(UnicornTypes::TallOrange, -3).Adult(UnicornTypes::SmallMint, 3);
         saved.Egg(UnicornTypes::PegasieAngel, 0, 0).Egg(UnicornTypes::SmallPeach, 6, 0);
         return saved.Set(keys::COINS, 200);
     }},
    {"Full",
     [] {
         SavedGame saved;
         for (int kind = 0; kind < KIND_COUNT; ++kind) saved.Adult(static_cast<UnicornTypes>(kind), 3.0f * kind - 45);
         return saved.Decorations(World::toyCount).Set(keys::COINS, 2000);
     }},
};

/// What each adult has been doing, and since when.
class Watch {
public:
    void Look(Player& player, double now) {
        if (scenes::ActiveName() != "Game") return seen.clear();
        for (const Spot& adult : player.Find("@BaseAnimalBehaviour")) {
            const std::string state = FieldOf(adult, "state");
            auto [entry, isNew] = seen.try_emplace(adult.node.Get(), Seen{state, now});
            if (isNew || entry->second.state != state) entry->second = {state, now};
            const bool passing =
                std::ranges::any_of(PASSING_STATES, [&](AnimalState each) { return NameOf(each) == state; });
            if (passing && !player.IsPressing() && now - entry->second.since > LONGEST_PASSING_STATE &&
                stuck.insert(adult.node.Get()).second) {
                ADD_FAILURE() << adult.node->name << " has been " << state << " since " << entry->second.since;
            }
            const Vec3 place = adult.World();
            if ((place.y < -20 || std::abs(place.x) > 100) && stuck.insert(adult.node.Get()).second) {
                ADD_FAILURE() << adult.node->name << " left the room, at " << place.x << ", " << place.y;
            }
        }
    }

private:
    struct Seen {
        std::string state;
        double since;
    };

    std::map<const Node*, Seen> seen;
    std::set<const Node*> stuck;
};

class Endurance : public Journey, public testing::WithParamInterface<std::tuple<Start, Progress>> {};

TEST_P(Endurance, AMonkeyFindsNoCrashStuckCreatureDeadScreenOrGrowth) {
    const auto& [start, progress] = GetParam();
    player.setup.seed = std::hash<std::string>()(std::string(start.name) + progress.name);
    player.setup.scene = start.scene;
    progress.make().WriteFor(player);
    if (*start.scene) {
        player.UntilScene(start.scene);
    } else {
        EnterRoom(player);
    }

    Monkey monkey(player);
    Watch watch;
    const int looks = static_cast<int>(Minutes() * 60 / LOOK_EVERY);
    // The most nodes and memory that each scene has had in each half, after the first quarter, which warms up. A
    // scene is compared with itself once it has been seen often enough in both halves.
    std::map<std::string, int> samplesAtFirst;
    std::map<std::string, int> samplesAtLast;
    std::map<std::string, int> nodesAtFirst;
    std::map<std::string, int> nodesAtLast;
    std::map<std::string, double> mebibytesAtFirst;
    std::map<std::string, double> mebibytesAtLast;
    int deadPictures = 0;
    for (int look = 1; look <= looks; ++look) {
        monkey.Play(LOOK_EVERY);
        watch.Look(player, look * LOOK_EVERY);
        if (look % LOOKS_PER_PICTURE != 0) continue;

        const bool dead = Colours(player.Screenshot()) < FEWEST_COLOURS;
        deadPictures = dead ? deadPictures + 1 : 0;
        EXPECT_LT(deadPictures, 2) << "a dead screen in " << scenes::ActiveName() << " at look " << look;
        if (look <= looks / 4) continue;
        const bool first = look <= looks / 2;
        const std::string& scene = scenes::ActiveName();
        ++(first ? samplesAtFirst : samplesAtLast)[scene];
        int& nodes = (first ? nodesAtFirst : nodesAtLast)[scene];
        nodes = std::max(nodes, player.Stats()["nodes"].AsInt());
        double& mebibytes = (first ? mebibytesAtFirst : mebibytesAtLast)[scene];
        const double pictures = static_cast<double>(Texture::ResidentBytes()) / (1 << 20);
        mebibytes = std::max(mebibytes, ResidentMiB() - pictures);
    }
    // Memory is the whole process's, less what the pictures sent to GL take: pages stay for the run once shown, so a
    // page first shown in the second half is no growth. It is only compared when the second half went nowhere new.
    // The sanitizers keep freed memory aside, so there it says nothing.
    const bool sameScenes =
        std::ranges::all_of(nodesAtLast, [&](const auto& each) { return nodesAtFirst.contains(each.first); });
    const auto most = [](const std::map<std::string, double>& each) {
        double largest = 0;
        for (const auto& [scene, mebibytes] : each) largest = std::max(largest, mebibytes);
        return largest;
    };
    for (const auto& [scene, nodes] : nodesAtLast) {
        if (samplesAtFirst[scene] >= ENOUGH_SAMPLES && samplesAtLast[scene] >= ENOUGH_SAMPLES) {
            EXPECT_LE(nodes, nodesAtFirst[scene] * 1.1 + 100) << scene;
        }
    }
    if (!SANITIZED && sameScenes && !samplesAtLast.empty()) {
        EXPECT_LE(most(mebibytesAtLast), most(mebibytesAtFirst) * 1.1 + 32);
    }
}

INSTANTIATE_TEST_SUITE_P(Monkey, Endurance, testing::Combine(testing::ValuesIn(STARTS), testing::ValuesIn(PROGRESS)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + std::get<1>(row.param).name;
                         });

}  // namespace

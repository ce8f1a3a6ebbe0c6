#include "engine/core/rng.h"
#include "engine/scene/template.h"
#include "minigames/frame/awards.h"
#include "minigames/jumper/jumper_controller.h"
#include "minigames/jumper/jumper_platform.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"
#include "world/world.h"

namespace {

/// For so many rows the outer columns stay empty.
constexpr int NARROW_ROWS = 50;
constexpr int PLAIN = 0;
/// The kind that never carries a coin.
constexpr int NO_COIN_KIND = 3;
constexpr float COIN_CHANCE = 0.25f;
constexpr float PRIZE_HEIGHT = 0.5f;

/// A kind of platform is introduced for the next game when a game first makes one of these rows.
struct Introduction {
    int known;
    int row;
};
constexpr Introduction INTRODUCTIONS[] = {{0, 26}, {1, 51}, {2, 76}};

bool OneIn(int count) {
    return rng::Int(0, count) == 0;
}

int Sideways() {
    return OneIn(2) ? 1 : -1;
}

}  // namespace

void JumperControllerV2::StartGrid() {
    jumperLevel = awards::GiftsWon();
    const int kinds = static_cast<int>(prefabsPlatform.size());
    introducedPlatforms = std::clamp(SavedData::GetInt(keys::JUMPER_PLATFORMS), 0, std::max(kinds - 1, 0));

    // The tower has a gift for each of the first toys; after those it goes on for ever.
    const bool giftsLeft = jumperLevel < World::toyCount - 2 && jumperLevel < static_cast<int>(levelDistances.size());
    checkpointIndex = giftsLeft ? levelDistances[jumperLevel] : 0;

    gridPlatforms.assign(gridHeight, std::vector<Ref<JumperPlatformV2>>(gridWidth));
    ++gridIndex;
    ++gridTotalIndex;
    pathX += Sideways();
    for (int row = 0; row < gridHeight - 4; ++row) GenerateRow();
}

int JumperControllerV2::Slot(int row) const {
    return Modulo(row, gridHeight);
}

JumperPlatformV2* JumperControllerV2::PlatformAt(int row, int column) const {
    if (column < 0 || column >= gridWidth) return nullptr;
    return gridPlatforms[Slot(row)][column].Get();
}

void JumperControllerV2::GenerateRow() {
    const int slot = Slot(gridIndex);
    const int below = Slot(gridIndex - 1);
    const int margin = gridTotalIndex < NARROW_ROWS ? 1 : 0;
    const bool firstRow = gridTotalIndex == 1;
    const bool giftRow = HasGift() && gridTotalIndex == checkpointIndex;
    const bool pastGift = HasGift() && gridTotalIndex > checkpointIndex;

    for (int column = margin; column < gridWidth - margin; ++column) {
        // The row that this one replaces in the ring goes, coins and all.
        Ref<JumperPlatformV2>& cell = gridPlatforms[slot][column];
        if (cell) cell->Owner().Destroy();
        cell = nullptr;
        if (pastGift) continue;

        const auto hasPlatform = [&](int x) { return x >= 0 && x < gridWidth && gridPlatforms[below][x]; };
        const bool reachable = firstRow ? column == CENTRE_COLUMN - 1 || column == CENTRE_COLUMN + 1
                                        : hasPlatform(column + 1) || hasPlatform(column - 1);
        if (!reachable) continue;

        const bool onPath = column == pathX;
        const int kind = KindOf(onPath, giftRow);
        if (!onPath && (giftRow || OneIn(4))) continue;

        const Vec3 at{GridX(column), platformSpacing * static_cast<float>(gridIndex), 0};
        JumperPlatformV2& platform =
            Instantiate(prefabsPlatform[kind], at, platforms.Get()).Require<JumperPlatformV2>();
        platform.isCorrectPath = onPath;
        cell = &platform;
        PlacePrizes(platform, kind, giftRow && onPath);
    }

    MovePath(margin);
    ++gridIndex;
    ++gridTotalIndex;
    IntroduceKinds();
}

int JumperControllerV2::KindOf(bool onPath, bool giftRow) const {
    const int kinds = static_cast<int>(prefabsPlatform.size());
    int kind = PLAIN;
    if (giftRow) {
        kind = PLAIN;
    } else if (onPath) {
        // The path is mostly plain, and never fake: the fake kind is the last.
        if (OneIn(4)) kind = rng::Int(0, kinds - 1);
    } else {
        kind = rng::Int(1, kinds);
    }
    return std::min(introducedPlatforms, kind);
}

void JumperControllerV2::PlacePrizes(JumperPlatformV2& platform, int kind, bool gift) {
    const Vec3 prizeAt{0, PRIZE_HEIGHT, 0};
    if (gift) {
        platform.gift = &Instantiate(prefabGiftBox, platform.Owner().ToWorld(prizeAt), &platform.Owner());
        return;
    }
    if (kind == NO_COIN_KIND) return;
    // Coins grow rare once every gift has been won, and then stop.
    const int rounds = jumperLevel / std::max(static_cast<int>(levelDistances.size()), 1);
    if (rng::Real(0, 1) < COIN_CHANCE * (1 - 0.7f * static_cast<float>(rounds))) {
        platform.coin = &Instantiate(prefabCoin, platform.Owner().ToWorld(prizeAt), &platform.Owner());
    }
}

void JumperControllerV2::MovePath(int margin) {
    if (margin < pathX && pathX < gridWidth - margin - 1) {
        pathX += Sideways();
    } else if (pathX == margin) {
        pathX = gridTotalIndex < NARROW_ROWS ? 2 : 1;
    } else {
        --pathX;
    }
}

void JumperControllerV2::IntroduceKinds() const {
    const int generated = gridTotalIndex - 1;
    for (const Introduction& introduction : INTRODUCTIONS) {
        if (introducedPlatforms == introduction.known && generated == introduction.row) {
            SavedData::SetInt(keys::JUMPER_PLATFORMS, introduction.known + 1);
        }
    }
}

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/player.h"
#include "support/temp_folder.h"

/// The whole game, played by touch from an empty data folder. An exception that the engine catches fails the test.
class Journey : public testing::Test {
protected:
    enum class Ending { Quit, Killed };

    Journey();
    ~Journey() override;

    /// Lets `play` use `player` in a fork of this process, on the same data folder, and goes on from that one's wall
    /// clock. It must come before this process's own game starts, while no other thread runs. Only files outlive it,
    /// not variables.
    void EarlierRun(const std::function<void()>& play, Ending ending = Ending::Quit);

    const Path& DataFolder() const { return player.setup.dataFolder; }

    TempFolder folder;
    Player player;

private:
    [[noreturn]] void PlayAndExit(const std::function<void()>& play, Ending ending);

    /// Earlier tests of the same program may have caught some.
    int caughtBefore;
};

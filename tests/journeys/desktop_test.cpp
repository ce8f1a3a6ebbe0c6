#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "creatures/animal_data.h"
#include "engine/core/value.h"
#include "support/virtual_display.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"

namespace {

using namespace std::chrono_literals;

/// The shipped program in a window on a virtual screen, played with the mouse from an empty data folder.
class Desktop : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(screen.Setting().empty()) << screen.ServerOutput();
        ASSERT_TRUE(screen.StartWindowManager());
    }

    /// Clicks a point of the window, in pixels from its top-left corner.
    void Click(int x, int y) {
        screen.RunToEnd({"xdotool", "search", "--name", "Glimmerhoof", "windowactivate", "--sync", "mousemove",
                         "--window", "%1", std::to_string(x), std::to_string(y), "click", "1"});
    }

    /// What the game has written to its save, or null.
    Value Saved(std::string_view key) const {
        const std::optional<std::string> text = files::Read(data / SavedData::SAVED_DATA_FILE);
        if (!text) return nullptr;
        const Value file = Value::FromJson(*text);
        for (const Value& pair : file["pairs"].AsList()) {
            if (pair["k"].AsText() == key) return pair["v"];
        }
        return nullptr;
    }

    /// Clicks there every half second until the save shows what the click was for.
    bool ClickUntilSaved(int x, int y, const std::function<bool()>& saved) {
        return Eventually([&] {
            if (saved()) return true;
            Click(x, y);
            return false;
        });
    }

    TempFolder folder;
    VirtualDisplay screen{folder.path / "screen"};
    Path data = folder.path / "data";
};

TEST_F(Desktop, ANewPlayerClicksPlayAndHatchesTheEggAndTheClosedWindowKeepsIt) {
    // At the window's first size, 1280x720: the title's play button, and where the first egg lies.
    constexpr int PLAY_X = 640, PLAY_Y = 564;
    constexpr int EGG_X = 640, EGG_Y = 570;
    Process game = screen.Run({BuildFolder() / "glimmerhoof", "--data-dir", data});

    ASSERT_TRUE(ClickUntilSaved(PLAY_X, PLAY_Y, [&] {
        return !Saved(keys::Tracked(keys::event::CLICKED_PLAY)).IsNull();
    })) << game.Output();
    const std::string firstEgg = keys::LifeStage(NameOf(UnicornTypes::SmallBlue));
    ASSERT_TRUE(ClickUntilSaved(EGG_X, EGG_Y, [&] {
        return Saved(firstEgg).ToText() == std::to_string(static_cast<int>(AnimalLifeTypes::Newborn));
    })) << game.Output();

    // The window manager may miss a key while the machine is busy, so it is pressed again until the game has gone.
    const auto closes = [&] {
        screen.RunToEnd({"xdotool", "search", "--name", "Glimmerhoof", "windowactivate", "--sync", "key", "alt+F4"});
        for (int poll = 0; poll < 100 && !game.HasEnded(); ++poll) std::this_thread::sleep_for(100ms);
        return game.HasEnded();
    };
    EXPECT_TRUE(closes() || closes() || closes()) << game.Output();
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_EQ(Saved(firstEgg).ToText(), std::to_string(static_cast<int>(AnimalLifeTypes::Newborn)));
}

}  // namespace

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

    Process StartGame() { return screen.Run({BuildFolder() / "glimmerhoof", "--data-dir", data}); }

    /// Where the window is and how large, as the system sees it; empty while there is none.
    std::string Geometry() {
        Process query = screen.Run({"xdotool", "search", "--name", "Glimmerhoof", "getwindowgeometry", "%1"});
        if (query.Wait() != 0) return "";
        const std::string output = query.Output();
        // The first line names the window, which is another one each run.
        return output.substr(std::min(output.find('\n'), output.size()));
    }

    /// Polls until the window is where it should be; false when it never gets there.
    bool UntilGeometry(std::string_view expected) {
        return Eventually([&] { return Geometry() == expected; });
    }

    bool UntilGeometryHas(std::string_view part) {
        return Eventually([&] { return Geometry().find(part) != std::string::npos; });
    }

    void PressKey(const std::string& key) {
        screen.RunToEnd({"xdotool", "search", "--name", "Glimmerhoof", "windowactivate", "--sync", "key", key});
    }

    /// Closes the window as a player would, and answers whether the game has gone.
    bool Close(Process& game) {
        // The window manager may miss a key while the machine is busy, so it is pressed again until the game has gone.
        for (int attempt = 0; attempt < 3 && !game.HasEnded(); ++attempt) {
            PressKey("alt+F4");
            for (int poll = 0; poll < 100 && !game.HasEnded(); ++poll) std::this_thread::sleep_for(100ms);
        }
        return game.HasEnded();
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
    Process game = StartGame();

    ASSERT_TRUE(ClickUntilSaved(PLAY_X, PLAY_Y, [&] {
        return !Saved(keys::Tracked(keys::event::CLICKED_PLAY)).IsNull();
    })) << game.Output();
    const std::string firstEgg = keys::LifeStage(NameOf(UnicornTypes::SmallBlue));
    ASSERT_TRUE(ClickUntilSaved(EGG_X, EGG_Y, [&] {
        return Saved(firstEgg).ToText() == std::to_string(static_cast<int>(AnimalLifeTypes::Newborn));
    })) << game.Output();

    EXPECT_TRUE(Close(game)) << game.Output();
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_EQ(Saved(firstEgg).ToText(), std::to_string(static_cast<int>(AnimalLifeTypes::Newborn)));
}

TEST_F(Desktop, TheWindowComesBackWhereAndAsLargeAsItWasAndFullScreenIfItWas) {
    // The virtual screen is 1400x800.
    constexpr const char* FULL_SCREEN = "Geometry: 1400x800";
    std::string moved;
    {
        Process game = StartGame();
        ASSERT_TRUE(UntilGeometryHas("1280x720")) << game.Output();
        screen.RunToEnd({"xdotool", "search", "--name", "Glimmerhoof", "windowsize", "--sync", "%1", "900", "600",
                         "windowmove", "--sync", "%1", "200", "100"});
        ASSERT_TRUE(UntilGeometryHas("900x600")) << Geometry();
        moved = Geometry();
        ASSERT_TRUE(Close(game)) << game.Output();
    }
    {
        Process game = StartGame();
        EXPECT_TRUE(UntilGeometry(moved)) << Geometry() << " instead of " << moved;
        PressKey("F11");
        ASSERT_TRUE(UntilGeometryHas(FULL_SCREEN)) << Geometry();
        ASSERT_TRUE(Close(game)) << game.Output();
    }
    Process game = StartGame();
    EXPECT_TRUE(UntilGeometryHas(FULL_SCREEN)) << Geometry();
    // Out of full screen, it is where it was before.
    PressKey("F11");
    EXPECT_TRUE(UntilGeometry(moved)) << Geometry() << " instead of " << moved;
    EXPECT_TRUE(Close(game)) << game.Output();
}

TEST_F(Desktop, AWindowThatNoLongerFitsTheDisplayOpensAtTheFirstSize) {
    files::Write(data / "window.json", R"({"x": 100, "y": 50, "width": 2000, "height": 1000, "fullscreen": false})");
    Process game = StartGame();
    EXPECT_TRUE(UntilGeometryHas("Geometry: 1280x720")) << Geometry();
    EXPECT_TRUE(Close(game)) << game.Output();
}

}  // namespace

#include "engine/core/image.h"
#include "engine/render/camera.h"
#include "journeys/room/room_journey.h"
#include "minigames/coloring/coloring_controller.h"
#include "world/decor/painting.h"
#include "world/save/keys.h"

namespace {

/// The colouring book, from the room's games list and back to the room's wall.
class ColoringBook : public RoomJourney {
protected:
    // Colours of the palette, by their place in it.
    static constexpr int PINK = 1;
    static constexpr int BLUE = 9;
    static constexpr Pixel PINK_PIXEL{0xff, 0x9f, 0xc2, 0xff};
    static constexpr Pixel BLUE_PIXEL{0x3d, 0x8b, 0xff, 0xff};
    static constexpr Pixel WHITE_PIXEL{0xff, 0xff, 0xff, 0xff};

    // Points of the sky of the first page, in its pixels from the top-left.
    static constexpr Vec2 SKY_LEFT{250, 60}, SKY_MIDDLE{400, 60}, SKY_RIGHT{560, 60};
    static constexpr Vec2 SKY_TOP{400, 18}, SKY_BESIDE_RAINBOW{720, 300};
    static constexpr Vec2 SUN{690, 96}, BESIDE_THE_SUN{610, 96};
    static constexpr float SUN_RADIUS = 54;
    static constexpr int YELLOW = 4;
    static constexpr Pixel YELLOW_PIXEL{0xff, 0xd9, 0x3d, 0xff};

    Path Picture() const { return DataFolder() / "Picture0.png"; }

    void OpenTheBook() {
        Enter(SavedGame().Set(keys::TUTORIAL_MODE, 1).Set(keys::GAMES_UNLOCKED, 1).Adult(UnicornTypes::SmallPinky, -3));
        player.Tap("!World.GamesOpen");
        player.Until("!World.PlayDrawing");
        player.Wait(0.5);
        player.Tap("!World.PlayDrawing");
        player.UntilScene("Drawing");
        player.Wait(0.6);
    }

    /// A point of the open page on the screen.
    static Spot OnPage(Vec2 pixel) {
        const Vec2 world = (Vec2(pixel.x, -pixel.y) + Vec2(-400, 300)) / PIXELS_PER_UNIT;
        return Spot(Camera::Main()->WorldToScreen(Vec3(world, 0)));
    }

    void Stroke(Vec2 from, Vec2 to) {
        player.Press(OnPage(from));
        player.Move(OnPage(to), 0.1);
        player.Release();
    }

    /// Fills the sky pink and the sun yellow, brushes a quick blue line across the sky and one into the sun, and
    /// rubs out the right half of the first.
    void PaintTheSky() {
        player.Tap("!ColoringController.OpenPicture:0");
        player.Tap("!ColoringController.Bucket");
        player.Tap(fmt::format("!ColoringPalette.Pick#{}", PINK));
        player.Tap(OnPage(SKY_TOP));
        player.Tap(fmt::format("!ColoringPalette.Pick#{}", YELLOW));
        player.Tap(OnPage(SUN));
        player.Tap("!ColoringController.Brush");
        player.Tap(fmt::format("!ColoringPalette.Pick#{}", BLUE));
        Stroke(SKY_LEFT, SKY_RIGHT);
        Stroke(BESIDE_THE_SUN, SUN);
        player.Tap("!ColoringController.Eraser");
        Stroke(SKY_MIDDLE + Vec2(40, 0), SKY_RIGHT + Vec2(40, 0));
    }

    void ExpectTheSkyIn(const Image& picture) const {
        ASSERT_EQ(Vec2i(picture.width, picture.height), Vec2i(800, 600));
        // The picture's rows count from its bottom.
        const auto at = [&](Vec2 pixel) {
            return picture.At(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y));
        };
        EXPECT_EQ(at(SKY_TOP), PINK_PIXEL);
        EXPECT_EQ(at(SKY_BESIDE_RAINBOW), PINK_PIXEL);
        EXPECT_EQ(at(SKY_RIGHT), WHITE_PIXEL);
        // However fast the finger went, the line has no gaps.
        for (float x = SKY_LEFT.x; x < SKY_MIDDLE.x + 20; ++x) EXPECT_EQ(at({x, SKY_LEFT.y}), BLUE_PIXEL) << x;
        // The line that went on into the sun stayed in the sky.
        EXPECT_EQ(at(BESIDE_THE_SUN), BLUE_PIXEL);
        EXPECT_EQ(at(SUN), YELLOW_PIXEL);
        // Out of the sun, across its line and into the sky, no pixel is paler than the two colours.
        for (float x = SUN.x + SUN_RADIUS - 12; x < SUN.x + SUN_RADIUS + 12; ++x) {
            const Pixel pixel = at({x, SUN.y});
            EXPECT_LE(std::min({pixel.r, pixel.g, pixel.b}), PINK_PIXEL.g) << x;
        }
    }

    /// How many pixels of the painting on the wall are the sky's pink.
    int PinkOnTheWall() {
        const Spot painting = player.Until("Painting0");
        const Image screen = player.Screenshot();
        const Vec2i middle(painting.Screen());
        int count = 0;
        for (int y = middle.y - 60; y < middle.y + 60; ++y) {
            for (int x = middle.x - 80; x < middle.x + 80; ++x) {
                const Pixel pixel = screen.At(x, y);
                count += std::abs(pixel.r - PINK_PIXEL.r) + std::abs(pixel.g - PINK_PIXEL.g) +
                             std::abs(pixel.b - PINK_PIXEL.b) <
                         12;
            }
        }
        return count;
    }
};

TEST_F(ColoringBook, APaintedPageHangsOnTheWallWithItsColoursAfterARestartToo) {
    player.setup.keepLog = true;
    EarlierRun([&] {
        OpenTheBook();
        PaintTheSky();
        player.TakeLog();
        player.TakeSounds();
        player.Tap("!ColoringController.Done");
        player.UntilScene("Game");
        player.Until("!World.Back");
        player.Wait(1);
        const auto saved = std::ranges::count_if(
            player.TakeLog(), [](const LogEntry& entry) { return entry.text == "Saved image /Picture0.png"; });
        EXPECT_EQ(saved, 1);
        EXPECT_EQ(CountSounds(player.TakeSounds(), "gifts/open"), 1);
        EXPECT_GT(PinkOnTheWall(), 200);
    });
    const auto picture = Image::Decode(*files::Read(Picture()));
    ASSERT_TRUE(picture);
    ExpectTheSkyIn(*picture);

    EnterRoom(player);
    ScrollTo(player, player.Until("Painting0").World().x);
    EXPECT_GT(PinkOnTheWall(), 200);
    EXPECT_EQ(player.Count("Painting1"), 0);
}

TEST_F(ColoringBook, LeavingWithoutSavingWritesNothing) {
    files::Write(Picture(), "an earlier picture");
    OpenTheBook();
    PaintTheSky();
    player.TakeSounds();
    player.Tap("!MiniGame.Back");
    player.UntilScene("Game");
    player.Until("!World.Back");
    player.Wait(1);
    EXPECT_EQ(files::Read(Picture()), "an earlier picture");
    EXPECT_FALSE(files::Exists(DataFolder() / "Picture0.png.new"));
    EXPECT_EQ(CountSounds(player.TakeSounds(), "gifts/open"), 0);
}

TEST_F(ColoringBook, DoneWithNoPageOpenOnlyLeaves) {
    OpenTheBook();
    ColoringController::instance->Done();
    player.UntilScene("Game");
    player.Until("!World.Back");
    EXPECT_FALSE(files::Exists(Picture()));
    EXPECT_EQ(player.Count("Painting0"), 0);
}

TEST_F(ColoringBook, APictureThatCannotBeWrittenKeepsTheEarlierOneAndIsNotAnnounced) {
    player.setup.keepLog = true;
    files::Write(Picture(), "an earlier picture");
    // Nothing can be written where the new picture is put first.
    create_directories(DataFolder() / "Picture0.png.new");
    OpenTheBook();
    PaintTheSky();
    player.TakeSounds();
    player.TakeLog();
    player.Tap("!ColoringController.Done");
    player.UntilScene("Game");
    player.Until("!World.Back");
    player.Wait(1);
    EXPECT_EQ(files::Read(Picture()), "an earlier picture");
    EXPECT_EQ(CountSounds(player.TakeSounds(), "gifts/open"), 0);
    EXPECT_THAT(player.TakeLog(),
                testing::Contains(testing::Field(&LogEntry::text, testing::HasSubstr("Could not save Picture0.png"))));
}

TEST_F(ColoringBook, ClearWhitensThePageAndKeepsTheToolAndTheColour) {
    OpenTheBook();
    PaintTheSky();
    player.Tap("!ColoringController.Clear");
    EXPECT_EQ(player.Field("@ColoringController", "isEraser"), Value(true));
    player.Tap("!ColoringController.Done");
    player.UntilScene("Game");
    const auto picture = Image::Decode(*files::Read(Picture()));
    ASSERT_TRUE(picture);
    for (const Vec2& pixel : {SKY_TOP, SKY_LEFT, SUN}) {
        EXPECT_EQ(picture->At(static_cast<int>(pixel.x), picture->height - 1 - static_cast<int>(pixel.y)), WHITE_PIXEL);
    }
}

TEST_F(ColoringBook, ABrushIsHeardOnlyWhileItMovesOnThePage) {
    const auto brushing = [&] { return std::ranges::count(LoopsPlaying(player), "coloring/draw") > 0; };
    OpenTheBook();
    player.Tap("!ColoringController.OpenPicture:0");
    player.TakeSounds();
    player.Press(OnPage(SKY_LEFT));
    player.Move(OnPage(SKY_MIDDLE), 0.3);
    EXPECT_TRUE(brushing());
    player.Wait(0.2);
    EXPECT_FALSE(brushing());
    player.Move(OnPage(SKY_RIGHT), 0.3);
    EXPECT_TRUE(brushing());
    player.Move(Spot(Vec2(player.setup.size.x / 2, 2)), 0.2);
    EXPECT_FALSE(brushing());
    player.Move(OnPage(SKY_RIGHT), 0.2);
    player.Release();
    player.RunFrames(2);
    EXPECT_FALSE(brushing());
}

}  // namespace

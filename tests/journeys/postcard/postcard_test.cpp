/*
 * Plays the postcard minigame through simulated touches and checks the screen, the saved coins,
 * the hat picture on disk and the room afterwards. A test first writes a saved game and enters
 * through Open or OpenFromRoom, then picks a hat with Choose, which must succeed before stickers
 * can be pulled or the hat sent. SendTo finishes the journey by picking a recipient and waiting
 * for the room. Some tests also reach into the live controller through Game, which is valid only
 * while the postcard scene is loaded.
 */
#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/adult/hat_file.h"
#include "engine/physics/2d/polygon_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "journeys/journey.h"
#include "minigames/postcard/postcard_controller.h"
#include "minigames/postcard/postcard_save.h"
#include "minigames/postcard/postcard_stamp.h"
#include "playtest/steps.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"
#include "world/world.h"

using enum UnicornTypes;

/// The postcard, played by touch: a hat is chosen, stickers go on it, and it is sent to a creature.
class Postcard : public Journey {
protected:
    static constexpr int PARTY_HAT = 1;
    static constexpr int PARTY_HAT_PRICE = 10;
    static constexpr const char* DISPLAY_HAT = "/Hat";

    /// A player with a grown-up of each body, and the postcard's own creature, which opens the game.
    static SavedGame Grownups(int coins) {
        // The order of the adults matters: the tests look them up by ID from 0, so PegasieCurly,
        // added third, is ID 2.
        return SavedGame()
            .Adult(SmallBlue, -3)
            .Adult(TallOrange, 0)
            .Adult(PegasieCurly, 3)
            .Set(keys::COINS, coins)
            .Set(keys::TUTORIAL_MODE, 1)
            .Set(keys::GAMES_UNLOCKED, 1)
            .Gifts({});
    }

    /// Through the room: its games list, and the postcard's card.
    void OpenFromRoom(const SavedGame& saved) {
        saved.WriteFor(player);
        EnterRoom(player);
        player.Tap("!World.GamesOpen");
        player.Wait(1);
        player.Tap("!World.PlayPostcard#0");
        player.UntilScene("Postcard");
        player.Wait(1.5);
    }

    // Starts straight in the postcard scene, skipping the room. The save and the scene have to be
    // set before the first UntilScene, which needs both in place.
    void Open(const SavedGame& saved) {
        saved.WriteFor(player);
        player.setup.scene = "Postcard";
        player.UntilScene("Postcard");
        player.Wait(1.5);
    }

    static PostcardController& Game() { return *PostcardController::instance; }
    static int Stamps() { return static_cast<int>(Game().activeStickers.size()); }
    Vec2 HatMiddle() { return player.Until(DISPLAY_HAT).Screen(); }
    // The send button serves as the sign that a hat was accepted; after a refused purchase it is
    // not there.
    bool IsDecorating() { return player.Count("!PostcardController.Send") == 1; }

    void Choose(int hat) {
        player.Tap("!PostcardController.SelectHat:" + std::to_string(hat));
        player.Wait(0.5);
    }

    /// Pulls a sticker up out of the strip, and lets go of it there.
    void PullSticker(int sticker, Vec2 to) {
        const Spot button = player.Until("Sticker" + std::to_string(sticker));
        player.Press(button);
        // The first move goes straight up, because a sideways drag scrolls the strip instead of
        // lifting a sticker. Only then does the finger travel to the target.
        player.Move(button.Screen() + Vec2(0, 120), 0.15);
        player.Move(to, 0.4);
        player.Release();
        player.RunFrames(2);
    }

    void SendTo(const std::string& kind) {
        player.Tap("!PostcardController.Send");
        player.Wait(0.5);
        player.Tap(kind);
        player.UntilScene("Game");
    }
};

TEST_F(Postcard, AHatBoughtAndDecoratedByTouchIsWornInTheRoom) {
    OpenFromRoom(Grownups(100));
    Choose(PARTY_HAT);
    ASSERT_TRUE(IsDecorating());
    EXPECT_EQ(SavedData::GetInt(keys::COINS), 100 - PARTY_HAT_PRICE);

    // A tap puts a sticker on the middle of the hat; a pull lifts one under the finger.
    player.Tap("Sticker0");
    // The count runs 1 after the tap, 2 after the pull, still 2 after the drop off the hat, 1 once
    // a sticker is dragged away, and 2 again after the last pull.
    EXPECT_EQ(Stamps(), 1);
    PullSticker(1, HatMiddle() + Vec2(0, 60));
    EXPECT_EQ(Stamps(), 2);
    // One let go off the hat is thrown away; one already on it can be taken off again.
    PullSticker(2, Vec2(40, 360));
    EXPECT_EQ(Stamps(), 2);
    // Discards the sounds made so far, so that the count below covers this one removal.
    player.TakeSounds();
    // Starts where sticker 1 was dropped, 60 above the middle, rather than on sticker 0 at the
    // middle itself.
    player.Drag(HatMiddle() + Vec2(0, 60), Vec2(40, 360));
    player.RunFrames(2);
    EXPECT_EQ(Stamps(), 1);
    EXPECT_EQ(CountSounds(player.TakeSounds(), "postcard/remove"), 1);
    PullSticker(4, HatMiddle() + Vec2(-50, -20));
    ASSERT_EQ(Stamps(), 2);

    SendTo("PegasieCurly");
    const std::optional<std::string> bytes = files::Read(HatFile(PegasieCurly));
    ASSERT_TRUE(bytes);
    const std::optional<Image> picture = Image::Decode(*bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(Vec2i(picture->width, picture->height), Vec2i(500, 400));
    // Clear round the hat, and the hat itself solid.
    for (const Vec2i& corner : {Vec2i(0, 0), Vec2i(499, 0), Vec2i(0, 399), Vec2i(499, 399)}) {
        EXPECT_EQ(picture->At(corner.x, corner.y).a, 0) << corner.x << "," << corner.y;
    }
    EXPECT_EQ(picture->At(250, 150).a, 255);

    player.Until("!World.Back");
    player.Wait(1);
    BaseAnimalBehaviour& pegasus = *World::instance->FindAnimalByID(2);
    EXPECT_TRUE(pegasus.DoesHatExist());
    EXPECT_TRUE(pegasus.hat->IsActive());
    // Back at -1, the value for no recipient, once the room has put the hat on. The check on ID 0
    // shows that no hat went to the first creature as well.
    EXPECT_EQ(World::recipientAnimal, -1);
    EXPECT_FALSE(World::instance->FindAnimalByID(0)->DoesHatExist());
}

TEST_F(Postcard, ABoughtHatIsNotKeptAndOneThatCostsTooMuchStaysInTheShop) {
    // Starts with 15 coins: the party hat takes 10 and leaves 5. Going back gives no refund, so a
    // second try at 10 is refused and the 5 remain.
    Open(Grownups(PARTY_HAT_PRICE + 5));
    Choose(PARTY_HAT);
    player.Tap("!PostcardController.BackButtonClick");
    player.Wait(0.5);
    EXPECT_EQ(player.Field("@CoinsBar", "value"), 5);

    player.TakeSounds();
    Choose(PARTY_HAT);
    EXPECT_FALSE(IsDecorating());
    EXPECT_EQ(SavedData::GetInt(keys::COINS), 5);
    EXPECT_EQ(player.Count("/Canvas/Hud/CoinsBar/NotEnough"), 1);

    // The free one costs nothing, and rings no till.
    Choose(0);
    EXPECT_TRUE(IsDecorating());
    EXPECT_EQ(SavedData::GetInt(keys::COINS), 5);
    // Covers both the refused hat and the free one, since the sounds were last taken before either
    // was chosen.
    EXPECT_EQ(CountSounds(player.TakeSounds(), "ui/buy"), 0);
}

TEST_F(Postcard, EveryHatWithItsStickersFitsThePartOfThePictureThatIsSaved) {
    // Enough coins to buy all twelve hats in turn, as each choice is paid for and never refunded.
    Open(Grownups(10'000));
    const Rect saved = player.Until("@PostcardSave").node->Require<PostcardSave>().SavedArea();
    for (int hat = 0; hat < 12; ++hat) {
        Choose(hat);
        ASSERT_TRUE(IsDecorating()) << hat;
        const Rect bounds = player.Until(DISPLAY_HAT).node->Require<PolygonCollider2D>().WorldBounds();
        // The intersection equals the bounds only when the hat lies wholly inside the saved area;
        // any overhang would be cut off and make them differ.
        EXPECT_EQ(saved.Intersection(bounds), bounds) << hat;
        player.Tap("!PostcardController.BackButtonClick");
    }

    // A sticker left hanging over the hat's top is pulled back into the picture.
    Choose(PARTY_HAT);
    const Spot top = player.Until(DISPLAY_HAT);
    const Rect hat = top.node->Require<PolygonCollider2D>().WorldBounds();
    // PullSticker takes screen positions, so the point 0.4 world units above the hat's top is
    // converted first. The finger then stops 10 pixels below it.
    const Vec2 over = Game().gameCam->WorldToScreen(Vec3(hat.Center().x, hat.Max().y + 0.4f, 0));
    PullSticker(0, over + Vec2(0, -10));
    ASSERT_EQ(Stamps(), 1);
    const Rect sticker = Game().activeStickers[0]->polygonCollider2D->WorldBounds();
    // The small margin absorbs floating-point rounding when the sticker rests exactly on the edge.
    EXPECT_LE(sticker.Max().y, saved.Max().y + 0.001f);
}

TEST_F(Postcard, OnlyAGrownUpCanBeSentAHat) {
    Open(Grownups(0).Egg(SmallPinky, 6, 1e9));
    Choose(0);
    player.Tap("!PostcardController.Send");
    player.Wait(0.5);
    // SmallPinky exists only as an egg and SmallMint is not in the save at all. Both buttons are
    // still listed, but cannot be pressed.
    for (const auto& [kind, open] :
         {std::pair{"SmallBlue", true}, {"PegasieCurly", true}, {"SmallPinky", false}, {"SmallMint", false}}) {
        EXPECT_EQ(player.Until(kind).node->Require<Button>().interactable, open) << kind;
    }
}

TEST_F(Postcard, AStickerUnderAFingerHoldsTheHatBack) {
    Open(Grownups(0));
    Choose(0);
    player.Press("Sticker0");
    player.Move(HatMiddle(), 0.3);
    // As a second finger on the send button would.
    player.TakeLog();
    // Called directly because the player's finger is still holding the sticker. The same call
    // succeeds after the release, which shows that the touch alone was blocking it.
    Game().Send();
    player.RunFrames();
    EXPECT_EQ(player.Count("/Canvas/Hud/Game/SendTo"), 0);
    EXPECT_TRUE(std::ranges::any_of(player.TakeLog(), [](const LogEntry& entry) {
        return entry.text == "_sticker Sticker0 has touch _canSend = false";
    })) << "the refusal says which sticker holds it back";
    player.Release();
    player.RunFrames();
    Game().Send();
    player.RunFrames();
    EXPECT_EQ(player.Count("/Canvas/Hud/Game/SendTo"), 1);
}

TEST_F(Postcard, TheListOfRecipientsDarkensTheWholeOfAWideScreen) {
    // So long a screen has a safe area narrower than itself.
    player.setup.size = {2520, 1080};
    // Exactly the price, so this also relies on a purchase that leaves 0 coins being allowed.
    Open(Grownups(PARTY_HAT_PRICE));
    Choose(PARTY_HAT);
    player.Tap("!PostcardController.Send");
    player.Wait(0.5);
    const Rect shade = UiRect::Of(*player.Until("/Canvas/Hud/Game/SendTo/Shade").node).ScreenRect();
    EXPECT_TRUE(glm::all(glm::lessThanEqual(shade.Min(), Vec2(0))) &&
                glm::all(glm::greaterThanEqual(shade.Max(), Vec2(2520, 1080))))
        << shade.x << " " << shade.y << " " << shade.width << " " << shade.height;
}

TEST_F(Postcard, ADragAlongTheStripScrollsItWithoutLiftingASticker) {
    Open(Grownups(0));
    Choose(0);
    const Vec2 first = player.Until("Sticker0").Screen();
    player.Drag(player.Until("Sticker3").Screen(), player.Until("Sticker3").Screen() + Vec2(-300, 0), 0.4);
    player.Wait(0.5);
    EXPECT_EQ(Stamps(), 0);
    // The drag covers 300 pixels, but the test asks only for more than 100, leaving the strip free
    // to settle elsewhere.
    EXPECT_LT(player.Until("Sticker0").Screen().x, first.x - 100);
}

TEST_F(Postcard, AHatThatCannotBeWrittenLeavesTheEarlierOneAndTellsTheRoomNothing) {
    const std::string earlier = Image(8, 8, {255, 0, 0, 255}).EncodePng();
    files::Write(DataFolder() / "Hat24.png", earlier);
    // What stands where the new picture would be written first.
    files::Write(DataFolder() / "Hat24.png.new" / "in_the_way", "");
    player.setup.keepLog = true;
    OpenFromRoom(Grownups(0));
    Choose(0);
    player.TakeLog();
    // SendTo waits for the room, so a failed write must still leave the postcard rather than
    // strand the player there.
    SendTo("PegasieCurly");

    EXPECT_EQ(files::Read(DataFolder() / "Hat24.png"), earlier);
    EXPECT_EQ(World::recipientAnimal, -1);
    const auto log = player.TakeLog();
    EXPECT_TRUE(std::ranges::any_of(log, [](const LogEntry& entry) {
        return entry.level == LogLevel::Error && entry.text.find("Hat24.png") != std::string::npos;
    }));
}

TEST_F(Postcard, HomeLeavesForTheRoomAndWritesNoHat) {
    OpenFromRoom(Grownups(100));
    Choose(PARTY_HAT);
    player.Tap("!MiniGame.Back");
    player.UntilScene("Game");
    // The room has to be up before the folder is searched, so that a hat written on the way out
    // would be found.
    player.Until("!World.Back");
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("Hat")) << entry.path();
    }
}

TEST_F(Postcard, TheCoinsPopupOpensFromTheVideoBoxAndClosesToOpenAgain) {
    Open(Grownups(0));
    player.Tap("@VideoBox");
    player.Wait(0.5);
    EXPECT_EQ(player.Count("/Canvas/Popups/WatchAdGetCoins"), 1);
    EXPECT_EQ(SavedData::GetInt(keys::Tracked(keys::event::CLICKED_ADD_COINS)), 1);
    player.Tap("!PopupController.Close");
    player.Wait(0.5);
    EXPECT_EQ(player.Count("/Canvas/Popups/WatchAdGetCoins"), 0);
    player.Tap("@VideoBox");
    player.Wait(0.5);
    // Exactly one popup again: closing neither blocked the box nor left an old copy behind.
    EXPECT_EQ(player.Count("/Canvas/Popups/WatchAdGetCoins"), 1);
}

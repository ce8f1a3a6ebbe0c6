/*
 * Plays the dance prototype from its menu by reading the opponent's dance out of the game and
 * tapping it back, right or wrong. UntilTurn() waits for a new turn and returns its pads, which
 * TapPads() turns into touches on the arrows. `lastTurn` carries the turn number between calls, so
 * a turn already danced is not taken for the next one.
 */
#include "journeys/journey.h"
#include "playtest/steps.h"
#include "world/save/keys.h"

namespace {

// Indexed by the pad numbers of the dance, clockwise from the top: 0 is up and 3 is left.
constexpr const char* ARROWS[] = {"/Floor/Up", "/Floor/Right", "/Floor/Down", "/Floor/Left"};

/// The dance prototype, opened from the prototype menu's list of levels.
class DancingJourney : public Journey {
protected:
    void OpenLevel(int level) {
        player.setup.scene = "PrototypeMenu";
        player.Until("@DancingLevelDisplay");
        player.Wait(0.5);
        player.Tap("/Canvas/Games/Dancing/Levels/Level" + std::to_string(level));
        player.UntilScene("DancingPrototype");
    }

    // Starting at 0 makes UntilTurn() wait until the game's level has moved on from 0.
    int lastTurn = 0;

    Value Game(std::string_view field) { return player.Field("@DanceGameManager", field); }

    /// Until the arrows take touches in a new turn, then the pads that the opponent danced.
    std::vector<int> UntilTurn() {
        player.Until("the player's turn", [&] {
            // The end of the game also stops the wait, since no further turn would come.
            return Game("gameEnd").AsBool() || (Game("level").AsInt() != lastTurn && !Game("jumpingBack").AsBool() &&
                                                player.Field("@TouchableDanceArrow", "canBeTouched").AsBool());
        });
        lastTurn = Game("level").AsInt();
        std::vector<int> pads;
        const Value danced = Game("danceSequence");
        for (const Value& pad : danced.AsList()) pads.push_back(pad.AsInt());
        return pads;
    }

    void TapPads(const std::vector<int>& pads) {
        for (const int pad : pads) {
            player.Tap(ARROWS[pad]);
            player.Wait(0.1);
        }
    }
};

}  // namespace

TEST_F(DancingJourney, DancingEveryTurnWinsTheCoinsAndTheNextLevel) {
    OpenLevel(0);
    for (int turn = 0; turn < 2; ++turn) {
        const std::vector<int> pads = UntilTurn();
        // Two pads in the first turn and three in the second.
        ASSERT_EQ(std::ssize(pads), turn + 2) << "the first entry is never played";
        TapPads(pads);
    }
    player.Until("the end", [&] { return Game("gameEnd").AsBool(); });
    EXPECT_EQ(Game("won"), Value(true));
    EXPECT_EQ(Game("lives"), Value(3));
    EXPECT_EQ(player.Saved(keys::COINS), Value("5"));
    EXPECT_EQ(player.Saved(keys::CURRENT_DANCING_LEVEL), Value("1"));
    player.Wait(0.5);
    player.Tap("!DanceGameManager.GoBackPress");
    player.UntilScene("PrototypeMenu");
    player.Wait(0.5);
    player.Tap("/Canvas/Games/Dancing/Levels/Level1");
    player.UntilScene("DancingPrototype");
    player.Wait(0.2);
    EXPECT_EQ(Game("levelData")["level"], Value(1));
}

TEST_F(DancingJourney, ThreeWrongPadsLoseAndALockedLevelStaysShut) {
    OpenLevel(0);
    for (int wrong = 0; wrong < 3; ++wrong) {
        // The same turn again, with a new dance.
        lastTurn = -1;
        // With `lastTurn` at -1 any turn number counts as new, so without this wait the arrows
        // still open from the last try could pass for the new turn.
        player.Until("the dance", [&] { return Game("displayDanceSequence").AsBool(); });
        const std::vector<int> pads = UntilTurn();
        ASSERT_FALSE(pads.empty());
        // A neighbouring pad is wrong whatever the dance: 0 becomes 1, and 3 wraps round to 0.
        TapPads({(pads[0] + 1) % 4});
        player.Until("the life to go", [&] { return Game("lives").AsInt() == 2 - wrong; });
    }
    player.Until("the end", [&] { return Game("gameEnd").AsBool(); });
    EXPECT_EQ(Game("won"), Value(false));
    EXPECT_EQ(player.Count("/Canvas/Hearts/Heart0"), 0);
    // Null, not "0": a lost game writes no coins at all.
    EXPECT_TRUE(player.Saved(keys::COINS).IsNull());
    player.Wait(0.5);
    player.Tap("!DanceGameManager.TryAgainPress");
    player.UntilScene("DancingPrototype");
    player.Until("@DanceGameManager");
    EXPECT_EQ(Game("lives"), Value(3));
    EXPECT_EQ(player.Saved(keys::CURRENT_DANCING_LEVEL), Value("0"));
}

/*
 * Plays the sequence game from a prepared save up to its result card and checks the score, the
 * saved keys, the gift and the layout. A test writes its save and opens the scene through Open,
 * then reads the drawn sequence out of the controller and taps the pads with the same indexes.
 * Since the sequence is read and not fixed, the tests hold for any draw of the right length.
 * Results are checked twice, in the running controller and in what was saved.
 */
#include "engine/rig/rig.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "journeys/journey.h"
#include "playtest/steps.h"
#include "world/gifts/gift_data.h"
#include "world/save/keys.h"

namespace {

constexpr const char* PANEL = "/Canvas/Popups/GameOver";
constexpr const char* PANEL_GIFT = "/Canvas/Popups/GameOver/Card/Prize/Gift";
constexpr const char* PANEL_BEST = "/Canvas/Popups/GameOver/Card/Best/Number";

/// The sequence game, opened by name and played by tapping the pads under the creatures.
class SequenceJourney : public Journey {
protected:
    // The default save holds an empty gift list, which is not the same as SavedGame() without one:
    // with no list no gift can be won. The save and the scene must be set before Until starts the
    // game.
    void Open(SavedGame saved = SavedGame().Gifts({})) {
        saved.WriteFor(player);
        player.setup.scene = "Sequence";
        player.Until("@SequenceController");
        player.Wait(1);
        // Anywhere on the lawn starts the game.
        player.Tap(fmt::format("{},{}", player.setup.size.x / 2, player.setup.size.y / 2));
    }

    // Waits for the controller to take input before it reads the sequence, so that the copy is the
    // current round's and the taps that follow are not lost.
    std::vector<int> UntilSequence() {
        UntilField(player, player.Until("@SequenceController"), "state", "WaitingForInput");
        std::vector<int> sequence;
        const Value drawn = Game("sequence");
        for (const Value& entry : drawn.AsList()) sequence.push_back(entry.AsInt());
        return sequence;
    }

    void TapPads(const std::vector<int>& pads) {
        for (const int pad : pads) {
            // An entry of the sequence is the index of a creature and of its pad, so the entry 2
            // taps /Row/Pad2.
            player.Tap("/Row/Pad" + std::to_string(pad));
            player.Wait(0.1);
        }
    }

    /// Repeats the sequence that the creatures hop.
    void Repeat() { TapPads(UntilSequence()); }

    Value Game(std::string_view field) { return player.Field("@SequenceController", field); }

    // Reads the stored list afresh, so it sees what the game has written and not a copy from the
    // start of the test.
    int GiftsLeft() { return static_cast<int>(GiftList::Load().list.size()); }
};

}  // namespace

TEST_F(SequenceJourney, ThreeRepeatedSequencesWinAToyGiftForTheRoom) {
    // A best of 2 lies just below the 3 rounds played here, so this game sets a new best.
    Open(SavedGame().Gifts({}).Set(keys::SEQUENCE_HIGHSCORE, 2));
    for (int level = 0; level < 3; ++level) {
        const std::vector<int> sequence = UntilSequence();
        // The expected length by round: the first sequence has two hops, the next two have three.
        const int lengths[] = {2, 3, 3};
        EXPECT_EQ(std::ssize(sequence), lengths[level]);
        TapPads(sequence);
    }
    player.Until(PANEL);
    player.Wait(1.5);
    EXPECT_EQ(Game("giftCollected"), Value(true));
    EXPECT_TRUE(player.Until(PANEL_GIFT).IsOnScreen());
    EXPECT_EQ(player.Until(PANEL_BEST).node->Require<Text>().text, "Best: 2") << "the best before this game";
    // The card above still shows the old best while the save already holds the new one. Saved
    // values come back as text, hence "3" and not 3.
    EXPECT_EQ(player.Saved(keys::SEQUENCE_HIGHSCORE), Value("3"));
    EXPECT_EQ(player.Saved(keys::MINIGAME_LEVEL), Value("1"));
    EXPECT_EQ(player.Saved(keys::TOY_GIFT_INDEX), Value("1"));
    EXPECT_EQ(player.Saved(keys::SEQUENCE_LEVEL), Value("3"));
    // The list began empty, so its single entry is the gift just won.
    EXPECT_EQ(GiftsLeft(), 1);
    EXPECT_EQ(player.Saved(keys::COINS), Value("15"));
    EXPECT_EQ(player.Count("/Canvas/Hud/Back"), 0);

    player.Tap("!SequenceGameOver.Retry");
    player.UntilScene("Game");
}

TEST_F(SequenceJourney, AWrongPadIsToldOnlyOnceTheWholeSequenceIsTapped) {
    Open();
    // The wrong pad is the lowest one that equals neither of the two entries: {0, 2} gives 1, {0,
    // 1} gives 2 and {2, 1} gives 0. This needs a sequence of exactly two, which is the length of
    // the first round.
    std::vector<int> sequence = UntilSequence();
    // Wrong at the first place, and never the same pad twice running.
    sequence[0] = sequence[1] == 0 || sequence[0] == 0 ? (sequence[1] == 1 || sequence[0] == 1 ? 2 : 1) : 0;
    TapPads({sequence[0]});
    player.Wait(1);
    // The first tap was wrong, yet no result may show until the second one completes the sequence.
    EXPECT_EQ(player.Count(PANEL), 0);
    // Drops the sounds of the opening and the first tap, so the counts below cover only the second
    // tap and the result.
    player.TakeSounds();
    TapPads({sequence[1]});
    player.Until(PANEL);
    // The row shakes its heads with a kindly "uh-uh" as the result comes up.
    EXPECT_EQ(player.Field("@SequenceController", "state").AsText(), "GameOver");
    const Rig& first = player.Until("/Row/Animal0/Figure").node->Require<Rig>();
    // Read as soon as the panel is there, before the longer wait, while the shake is still the
    // current clip.
    EXPECT_EQ(first.Current(0)->Name(), "headShake");
    player.Wait(1.5);
    const auto heard = player.TakeSounds();
    EXPECT_EQ(CountSounds(heard, "ui/not_enough"), 1);
    EXPECT_EQ(CountSounds(heard, "ui/pop"), 1);
    EXPECT_EQ(Game("giftCollected"), Value(false));
    EXPECT_EQ(player.Count(PANEL_GIFT), 0);
    // Null means that the key was never written, which is stricter than a stored 0.
    EXPECT_TRUE(player.Saved(keys::SEQUENCE_HIGHSCORE).IsNull()) << "a score of nought is no best";
    EXPECT_TRUE(player.Saved(keys::MINIGAME_LEVEL).IsNull());

    player.Tap("!SequenceGameOver.Back");
    player.UntilScene("Game");
}

TEST_F(SequenceJourney, WithNoGiftListTheGiftLevelEndsTheGameAndShowsNoGift) {
    // This save has no gift list at all. The third round still ends the game, but neither the gift
    // index nor the minigame level may move on.
    Open(SavedGame());
    for (int level = 0; level < 3; ++level) Repeat();
    player.Until(PANEL);
    player.Wait(1.5);
    EXPECT_EQ(Game("giftCollected"), Value(false));
    EXPECT_EQ(player.Count(PANEL_GIFT), 0);
    EXPECT_TRUE(player.Saved(keys::MINIGAME_LEVEL).IsNull());
    EXPECT_TRUE(player.Saved(keys::TOY_GIFT_INDEX).IsNull());
}

TEST_F(SequenceJourney, AFourthCreatureDropsInOnTheWayToTheSecondGift) {
    // A minigame level of 1 stands for one gift already won; the next takes five rounds, and the
    // fourth creature is there after four of them.
    Open(SavedGame().Gifts({}).Set(keys::MINIGAME_LEVEL, 1));
    for (int level = 0; level < 4; ++level) Repeat();
    EXPECT_EQ(player.Count("/Row/Animal3"), 1);
    const std::vector<int> sequence = UntilSequence();
    EXPECT_TRUE(player.Until("/Row/Pad3").IsOnScreen());
    for (const auto& at : {"/Row/Animal1", "/Row/Animal2", "/Row/Animal3"}) {
        EXPECT_NEAR(player.Until(at).World().y, -0.2f, 0.01f) << at << " stands on the lawn";
    }
    TapPads(sequence);
    player.Until(PANEL);
    EXPECT_EQ(player.Saved(keys::MINIGAME_LEVEL), Value("2"));
}

TEST_F(SequenceJourney, ATallNarrowScreenShowsTheWholeRowAndItsHud) {
    player.setup.size = {720, 1280};
    // A saved level of 17 starts the game at score 5 with four creatures, the widest row, so one
    // repeated sequence brings the score to the 6 checked at the end.
    Open(SavedGame().Gifts({}).Set(keys::SEQUENCE_LEVEL, 17));
    const std::vector<int> sequence = UntilSequence();
    player.Wait(0.1);
    for (int pad = 0; pad < 4; ++pad) {
        EXPECT_TRUE(player.Until("/Row/Pad" + std::to_string(pad)).IsOnScreen()) << pad;
        EXPECT_TRUE(player.Until("/Row/Animal" + std::to_string(pad)).IsOnScreen()) << pad;
    }
    // The home button, the progress bar and the coins share the top without covering each other.
    const Rect home = player.Until("/Canvas/Hud/Back").node->Require<UiRect>().ScreenRect();
    const Rect progress = player.Until("/Canvas/Hud/Game/Progress").node->Require<UiRect>().ScreenRect();
    const Rect coins = player.Until("/Canvas/Hud/CoinsBar").node->Require<UiRect>().ScreenRect();
    EXPECT_LT(home.Max().x, progress.Min().x);
    EXPECT_LT(progress.Max().x, coins.Min().x);
    TapPads(sequence);
    player.Wait(0.5);
    EXPECT_EQ(Game("score"), Value(6));
}

// The pair is the saved level and the score that the game then starts with.
class SequenceStart : public SequenceJourney, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SequenceStart, ASavedLevelPastEightOrSixteenStartsFurtherOn) {
    const auto [saved, start] = GetParam();
    Open(SavedGame().Gifts({}).Set(keys::SEQUENCE_LEVEL, saved));
    EXPECT_EQ(Game("score"), Value(start));
    const std::vector<int> sequence = UntilSequence();
    // Indexed by the starting score: 0 gives two hops, 2 gives three and 5 gives four.
    const int lengths[] = {2, 3, 3, 4, 4, 4};
    EXPECT_EQ(std::ssize(sequence), lengths[start]);
    for (const int animal : sequence) EXPECT_LT(animal, start == 5 ? 4 : 3);
    // The third creature's place shows how many share the row. Spread evenly from -4 to 4, three
    // stand at -4, 0 and 4, while four stand at -4, -4/3, 4/3 and 4.
    EXPECT_NEAR(player.Until("/Row/Animal2").World().x, start == 5 ? 4.0f / 3 : 4, 0.01f);
}

// 8 is the last level that still starts from nothing, and 9 and 17 are the first ones past the two
// thresholds.
INSTANTIATE_TEST_SUITE_P(SequenceJourney, SequenceStart,
                         testing::Values(std::pair{8, 0}, std::pair{9, 2}, std::pair{17, 5}));

/*
 * Checks countdowns against a virtual wall clock, so that hours can pass at once. A timer is given
 * either a length or, when restored, the moment of its end, and keeps its start in the save under
 * a key so that progress survives. The tests read the text and the bar that a player would see.
 */
#include "world/timers/timer.h"

#include "engine/core/wallclock.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "world/interface/game_interface.h"
#include "world/save/saved_data.h"
#include "world/timers/speed_up_timer.h"

namespace {

using namespace std::chrono_literals;

constexpr double NOON = 1'800'000'000;

class Timers : public GameInterface {
protected:
    // The clock is fixed before the timer is made, so no real time gets into it. The egg has a
    // scale of 0, as a place for the timer that has no size yet.
    Timers() {
        wallclock::SetVirtual(NOON);
        Node& egg = Make(R"({"name": "Egg", "scale": 0, "children": [{"position": [0, 2, 0]}]})");
        timer = Add("ui/timer", &egg.Child(0)).Require<Timer>();
    }

    std::string Shown() const { return timer->Owner().GetInChildren<WorldText>()->text; }
    float BarFill() const { return timer->Owner().Find("Track/Bar")->LocalScale().x; }

    Ref<Timer> timer;
};

// Seconds are rounded up before they are split: 540.2 counts as 541, or 9:01. The form with hours
// depends on the rounded value, so 3599.5 already shows one hour.
TEST(CountdownText, CountsABegunSecondWhole) {
    const std::pair<double, const char*> CASES[] = {
        {0, "00:00"}, {540.2, "09:01"}, {59.5, "01:00"}, {3599.5, "01:00:00"}, {3930, "01:05:30"}, {36000, "10:00:00"},
    };
    for (const auto& [seconds, text] : CASES) EXPECT_EQ(CountdownText(seconds), text);
}

TEST_F(Timers, ItKeepsItsPlaceAboveAnEggThatHasNoSizeYet) {
    // The timer was added below the egg's child but moves up to the egg itself. Its place has to
    // be kept in local terms, as a world position cannot be turned back through a scale of 0.
    EXPECT_EQ(timer->Owner().Parent()->name, "Egg");
    EXPECT_EQ(timer->Owner().LocalPosition(), Vec3(0, 2, 0));
}

TEST_F(Timers, TheEndIsReportedOnceAndNeverOvershown) {
    timer->SetTime(10min, false, "Start");
    timer->SetSkipMinutes(4);
    RunFrames();
    // Skipping 4 of 10 minutes leaves 6 and fills the bar to 0.4.
    EXPECT_EQ(Shown(), "<mspace=0.6em>06:00");
    EXPECT_NEAR(BarFill(), 0.4, 0.001);
    EXPECT_FALSE(timer->IsDone());

    wallclock::SetVirtual(NOON + 3600);
    RunFrames();
    EXPECT_EQ(Shown(), "<mspace=0.6em>00:00");
    EXPECT_EQ(BarFill(), 1);
    EXPECT_TRUE(timer->IsDone());
    // Asking uses up the answer, so whoever gets the one true has to act on it.
    EXPECT_FALSE(timer->IsDone());
}

TEST_F(Timers, ARestoredWaitKeepsItsProgressUnlessItsStartIsUnreadable) {
    timer->SetTime(100s, false, "Start");
    wallclock::SetVirtual(NOON + 75);
    timer->SetTime(NOON + 100, true, "Start");
    // The start comes from the save and the end from the argument: 75 of 100 seconds have passed.
    EXPECT_NEAR(BarFill(), 0.75, 0.001);

    // With a start that cannot be read the progress begins afresh from now, but the end still
    // holds, so 25 seconds remain.
    SavedData::SetString("Start", "yesterday");
    timer->SetTime(NOON + 100, true, "Start");
    EXPECT_NEAR(BarFill(), 0, 0.001);
    EXPECT_THAT(Shown(), testing::EndsWith("00:25"));
}

TEST_F(Timers, AVideoTakesTwentyMinutesOrAShareOfALongWait) {
    Node& popup = Add("popups/skip_egg", canvas.Get());
    struct Case {
        std::chrono::minutes wait;
        const char* after;
        float barX;
    };
    // A video takes off 20 minutes or 30 percent of the wait, whichever is more: 30 of 100
    // minutes, 20 of 60, since 18 would be less, and no more than is left of 15. The bar slides in
    // from the left and fits a width of 158: at 30 percent it stands at -0.7 * 158 = -110.6.
    for (const Case& each : {Case{100min, "01:10:00", -110.6f},
                             {67min, "46:54", -110.6f},
                             {60min, "40:00", -105.3f},
                             {15min, "00:00", 0}}) {
        timer->SetTime(each.wait, false, "Start");
        popup.Require<SpeedUpTimer>().Init(*timer);
        EXPECT_EQ(popup.Find("Card/After/Time")->Require<Text>().text, each.after);
        EXPECT_NEAR(popup.Find("Card/After/Track/Window/Bar")->LocalPosition().x, each.barX, 0.1);
    }
}

}  // namespace

/*
 * Runs the debug console as a player would, by taps and finger counts at fixed screen positions,
 * and checks its state, its printed entries and the screen itself. A command has to be marked
 * before the console is created, as the fixture does for Count, to get a button in its grid.
 * Errors open the console by themselves, which some tests use instead of the eight-finger gesture.
 * The text commands are called directly and judged by their answers and by what they leave in the
 * preferences.
 */
#include "shell/debug/daddy.h"

#include "engine/core/prefs.h"
#include "engine/core/wallclock.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/render.h"
#include "engine/scene/scenes.h"
#include "shell/shell_test.h"

namespace {

using namespace EngineToolBag::WhoIsYourDaddy;
using testing::HasSubstr;
using testing::Not;

// Kept outside the fixture because the command is a plain function pointer and can carry no state.
// Nothing resets it, so the exact count below relies on a single test tapping the button.
int counted = 0;
void Count() {
    ++counted;
}

/// The console as the game would make it, driven by taps on its buttons.
class Console : public ShellTest {
protected:
    Console() { DaddyCommandAttribute::Mark("Count", "Console", "Count", &Count); }

    // Tests that mark further commands do so before this call.
    void Open() {
        console = Daddy::Instance();
        RunFrames();
    }

    /// The middle of a button of the grid, or of the log window's bar, in screen pixels from the bottom-left.
    static Vec2 GridButton(int index) { return {162 + 319 * index, screen::Height() - 81}; }
    // Buttons stand 106 pixels apart: index 6 is at x 692 and index 9 at x 1010, both 36 pixels
    // below the top.
    static Vec2 BarButton(int index) { return {56 + 106 * index, screen::Height() - 36}; }

    // Press and release lie in different frames, so the console sees the button held and then let
    // go.
    static void Tap(Vec2 point) {
        input::Push(InputEvent::Press(point));
        RunFrames(3);
        input::Push(InputEvent::Release(point));
        RunFrames(2);
    }
    // All fingers go down before the first frame runs and stay down for two, so the console sees
    // them together and not one after another.
    static void PutDown(int fingers) {
        for (int finger = 1; finger <= fingers; ++finger)
            input::Push(InputEvent::Press({100.0f * finger, 300}, finger));
        RunFrames(2);
        for (int finger = 1; finger <= fingers; ++finger)
            input::Push(InputEvent::Release({100.0f * finger, 300}, finger));
        RunFrames(2);
    }
    /// Whether the screen's middle is dimmed by the console's backdrop.
    static bool LooksOpen() {
        // With the console closed the middle of the screen is plain black, so any other colour
        // there comes from the backdrop.
        const Image shot = render::Screenshot();
        return shot.At(shot.width / 2, shot.height / 2) != Pixel::From(Color::Black());
    }

    Ref<Daddy> console;
};

TEST_F(Console, AnErrorOpensItAndEachKindOfEntryHasItsFilter) {
    Open();
    EXPECT_FALSE(console->isOpen);
    EXPECT_FALSE(LooksOpen());
    // Taken after opening, because the console's own "add :" entries have already moved the view;
    // only the two entries below may add to it.
    const float scrolled = console->scrollPos.y;
    logs::Info("a note");
    logs::Warning("a doubt");
    RunFrames();
    EXPECT_FALSE(console->isOpen);
    EXPECT_EQ(console->scrollPos.y, scrolled + 400) << "each entry moves the view down";
    logs::Error("a fault");
    RunFrames();
    EXPECT_TRUE(console->isOpen);
    EXPECT_TRUE(LooksOpen());

    // Grid button 0 opens the log window, 1 hides the console and 2 runs Count.
    Tap(GridButton(0));
    ASSERT_TRUE(console->isLogWindowOpen);
    struct Case {
        int button;
        std::vector<const char*> shown, hidden;
    };
    // Bar buttons 6 to 9 filter for errors, warnings, plain notes and everything. Each tap
    // replaces the filter before it, so the order of the cases does not matter.
    for (const Case& c : {Case{6, {"<color=red><b>a fault</b>"}, {"a note", "a doubt"}},
                          Case{7, {"<color=yellow><b>a doubt</b>"}, {"a note", "a fault"}},
                          Case{8, {"<color=white><b>a note</b>\n<size=14></size>\n\n</color>"}, {"a doubt", "a fault"}},
                          Case{9, {"a note", "a doubt", "a fault"}, {}}}) {
        Tap(BarButton(c.button));
        for (const char* text : c.shown) EXPECT_THAT(console->PrintEntries(), HasSubstr(text)) << c.button;
        for (const char* text : c.hidden) EXPECT_THAT(console->PrintEntries(), Not(HasSubstr(text))) << c.button;
    }
    // The filter for everything is still on. The first ten characters of the time's text are the
    // date, which leaves out the running clock.
    EXPECT_THAT(console->PrintEntries(), HasSubstr(wallclock::ToText(wallclock::Now()).substr(0, 10)));

    // Button 0 empties the log. All four filters are tried, as under a single one the entries
    // might merely be hidden.
    Tap(BarButton(0));
    for (const int filter : {6, 7, 8, 9}) {
        Tap(BarButton(filter));
        EXPECT_EQ(console->PrintEntries(), "") << filter;
    }
    Tap(BarButton(1));
    EXPECT_FALSE(console->isLogWindowOpen);
}

TEST_F(Console, SevenFingersLeaveItClosedAndEightOpenIt) {
    Open();
    PutDown(7);
    EXPECT_FALSE(console->isOpen);
    PutDown(8);
    EXPECT_TRUE(console->isOpen);
    EXPECT_TRUE(LooksOpen());
}

TEST_F(Console, ACommandRunsAtEveryPressAndHideThisClosesIt) {
    // A null function is refused with an error. That error opens the console, so no gesture is
    // needed here.
    DaddyCommandAttribute::Mark("Broken", "Console", "Broken", nullptr);
    Open();
    EXPECT_TRUE(console->isOpen) << "opened by its own error";
    EXPECT_THAT(Logged(LogLevel::Info),
                testing::IsSupersetOf({"add :Show log window", "add :Hide This", "add :Count"}));
    EXPECT_THAT(Logged(LogLevel::Error),
                testing::ElementsAre("Method Console.Broken takes the wrong arguments for a rule checker."));
    // Each tap holds the button for three frames, so a count of exactly 2 shows that a command
    // runs once per press and not once per frame.
    Tap(GridButton(2));
    Tap(GridButton(2));
    EXPECT_EQ(counted, 2);
    Tap(GridButton(1));
    EXPECT_FALSE(console->isOpen);
    EXPECT_FALSE(LooksOpen());
    Tap(GridButton(2));
    EXPECT_EQ(counted, 2) << "a closed console takes no taps";
}

TEST_F(Console, ASecondConsoleGoesAndTheFirstStays) {
    Open();
    // Starting again while a console exists must keep it; the component added by hand is the one
    // that removes itself.
    Daddy::Start();
    Node::Create("Another").Add<Daddy>();
    RunFrames();
    EXPECT_EQ(scenes::FindAll<Daddy>(), std::vector<Daddy*>{console.Get()});
    EXPECT_THAT(Logged(LogLevel::Info), testing::Contains("Destroying Daddy Script, already exists..."));
    EXPECT_EQ(Daddy::Instance(), console.Get());
}

TEST_F(Console, TheTextCommandsAnswerWhatTheyDidOrWhyTheyFailed) {
    prefs::SetString("name", "old");
    struct Case {
        std::string (*command)(const std::string&);
        const char* argument;
        const char* answer;
    };
    // Writing answers with the old and the new value, and a number that was never stored counts as
    // 0. The order matters: "count,seven" comes after "count,7", so the check for 7 below also
    // shows that a failed write changes nothing.
    for (const Case& c : {Case{DaddyCommands::WriteKeyStringValue, "name,new", ">> name : old --> new"},
                          Case{DaddyCommands::WriteKeyIntValue, "count,7", ">> count : 0 --> 7"},
                          Case{DaddyCommands::WriteKeyFloatValue, "speed,1.5", ">> speed : 0 --> 1.5"},
                          Case{DaddyCommands::WriteKeyIntValue, "count,seven", "\"seven\" is no number"},
                          Case{DaddyCommands::WriteKeyStringValue, "alone", "\"alone\" is no key and value"},
                          Case{DaddyCommands::LoadScene, "Nowhere", "there is no scene \"Nowhere\""},
                          Case{DaddyCommands::CheckObjectExist, "/Any", ">>> DONE <<<\n"},
                          Case{DaddyCommands::ShowPlayingSound, "", ">> Audios:\n"}}) {
        EXPECT_THAT(c.command(c.argument), HasSubstr(c.answer)) << c.argument;
    }
    EXPECT_EQ(prefs::GetString("name"), "new");
    EXPECT_EQ(prefs::GetInt("count"), 7);
    // A failure is reported in the answer, under the command's name and in red, and no exception
    // reaches the caller.
    EXPECT_THAT(DaddyCommands::WriteKeyIntValue("count,x"), testing::StartsWith("WriteKeyIntValue:\n<color=red>"));
}

}  // namespace

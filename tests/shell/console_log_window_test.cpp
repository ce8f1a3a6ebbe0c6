/*
 * Drives the log window through its public calls and reads the result from its nodes: whether the
 * panel is active and which text blocks the entry list holds. Log entries and requests to show or
 * hide take effect in later frames, so each step is followed by RunFrames before anything is
 * checked. The entries are kept in a static list, which outlives a single window.
 */
#include "shell/debug/console_log_window.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "shell/shell_test.h"

namespace {

class LogWindow : public ShellTest {
protected:
    LogWindow() {
        window = Instantiate(assets::Load<Template>("debug/console_log_window")).Require<ConsoleLogWindow>();
        RunFrames();
    }

    Node& Panel() { return *window->Owner().Find("Panel"); }
    Node& Entries() { return *window->Owner().Find("Panel/Scroll/Entries"); }
    // One text per child of the list, in the order of the nodes; index 0 holds the newest entries.
    std::vector<std::string> Blocks() {
        std::vector<std::string> texts;
        for (const auto& block : Entries().Children()) texts.push_back(block->Require<Text>().text);
        return texts;
    }
    // Calls the window's click handler directly, so neither the pointer nor the layout plays a
    // part.
    void Press(const char* button) {
        window->OnClick(window->Owner().Find("Panel/Buttons/" + std::string(button))->Require<Button>());
    }

    Ref<ConsoleLogWindow> window;
};

TEST_F(LogWindow, AnErrorOpensItAndEverythingWaitingShowsNewestFirstInItsColour) {
    logs::Info("first");
    logs::Warning("second");
    RunFrames(3);
    EXPECT_FALSE(Panel().IsActiveSelf());
    logs::Error("third");
    RunFrames(3);
    ASSERT_TRUE(Panel().IsActiveSelf());
    // The three literals join into one string, so this expects a single block with all entries,
    // not three blocks.
    EXPECT_EQ(Blocks(), std::vector<std::string>{"\n<color=red><b>third</b>\n<size=20></size></color>"
                                                 "\n<color=yellow><b>second</b>\n<size=20></size></color>"
                                                 "\n<color=white><b>first</b>\n<size=20></size></color>"});
}

TEST_F(LogWindow, ShowingAndHidingInOneFrameLeavesItClosedAndClosable) {
    // Both requests fall into the same frame and the later one wins.
    window->SetVisible(true);
    window->SetVisible(false);
    RunFrames(3);
    EXPECT_FALSE(Panel().IsActiveSelf());
    // Showing twice must not count twice: a single Close has to be enough.
    window->SetVisible(true);
    window->SetVisible(true);
    RunFrames(2);
    EXPECT_TRUE(Panel().IsActiveSelf());
    Press("Close");
    RunFrames(2);
    EXPECT_FALSE(Panel().IsActiveSelf());
}

TEST_F(LogWindow, AFullBlockGivesWayToANewOneAndTheFourthTakesTheOldestsPlace) {
    window->SetVisible(true);
    RunFrames(2);
    const std::string long_entry(3000, 'x');
    // Four entries overfill a block, so each fifth starts another.
    for (const char* mark : {"a", "b", "c"}) {
        for (int entry = 0; entry < 5; ++entry) logs::Info("{}{}", mark, long_entry);
        RunFrames(2);
    }
    // At four entries to a block, the fifteen written so far would need a fourth block, yet there
    // are three.
    ASSERT_EQ(Blocks().size(), 3u);
    EXPECT_NE(Blocks()[0].find("<b>c"), std::string::npos);
    for (int entry = 0; entry < 4; ++entry) logs::Info("d{}", long_entry);
    RunFrames(2);
    ASSERT_EQ(Blocks().size(), 3u);
    EXPECT_NE(Blocks()[0].find("<b>d"), std::string::npos);
    EXPECT_EQ(Blocks()[0].find("<b>a"), std::string::npos) << "the oldest block was emptied for it";

    // Clearing drops the old blocks but leaves the panel open, so the fresh entry is the only
    // thing shown.
    Press("Clear");
    logs::Info("fresh");
    RunFrames(2);
    EXPECT_EQ(Blocks().size(), 1u);
    EXPECT_TRUE(Panel().IsActiveSelf());
}

TEST_F(LogWindow, ABlockIsMeasuredInLettersNotBytes) {
    window->SetVisible(true);
    RunFrames(2);
    std::string wide;
    // Each of these letters takes three bytes in UTF-8, so the three entries are 6000 letters but
    // 18000 bytes. Counted in bytes they would overfill a block, which four entries of about 3000
    // already do.
    for (int letter = 0; letter < 2000; ++letter) wide += "字";
    for (int entry = 0; entry < 3; ++entry) logs::Info("{}", wide);
    RunFrames(2);
    EXPECT_EQ(Blocks().size(), 1u) << "three times 2000 letters fit in one block";
}

TEST_F(LogWindow, OnceGoneItHearsNoMore) {
    window->Owner().Destroy();
    RunFrames();
    // Empties the static list after the window is gone, so that an entry found later could only
    // come from a listener left behind.
    ConsoleLogWindow::m_logEntries->clear();
    logs::Error("after");
    RunFrames();
    EXPECT_TRUE(ConsoleLogWindow::m_logEntries->empty());
}

}  // namespace

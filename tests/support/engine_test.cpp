/*
 * Sets the engine up for one test and drives it by hand, in steps of a fixed length. The
 * constructor opens a data folder inside the test's temporary folder and then starts to collect
 * log entries, which Logged filters by level. The destructor shuts the engine down before it
 * compares the exceptions caught.
 */
#include "support/engine_test.h"

#include <thread>

#include "engine/core/folders.h"
#include "engine/core/prefs.h"
#include "engine/platform/screen.h"
#include "engine/register.h"
#include "engine/scene/game_loop.h"
#include "engine/scene/template.h"

EngineTest::EngineTest() : caughtBefore(CaughtExceptions()) {
    RegisterEngine();
    // The test stands for the window, which owns the screen's size.
    screen::Resize(screen::DEFAULT_WIDTH, screen::DEFAULT_HEIGHT);
    folders::Open("test", folder.path / "data");
    prefs::Load();
    logs::Written().Add(listener, [this](const LogEntry& entry) { log.push_back(entry); });
}

EngineTest::~EngineTest() {
    game_loop::Shutdown();
    // Counted after the shutdown, so that exceptions caught during it matter too.
    EXPECT_EQ(CaughtExceptions() - caughtBefore, expectedExceptions);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) game_loop::RunFrame(FRAME);
}

void EngineTest::RunSeconds(double seconds) {
    // Rounded, because a quotient such as 0.6 / FRAME may fall just short of 36 and would lose a
    // frame if cut.
    RunFrames(static_cast<int>(std::lround(seconds / FRAME)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition) {
    constexpr double PATIENCE = 60;
    // Counts frames, not the clock: 60 seconds are about 3600 tries. A condition that already
    // holds costs no frame.
    for (double waited = 0; waited < PATIENCE && !condition(); waited += FRAME) {
        std::this_thread::sleep_for(std::chrono::duration<double>(FRAME));
        RunFrames();
    }
    // Asked again, as the last frame may have fulfilled it; the condition must bear being called
    // once more after it holds.
    return condition();
}

Node& EngineTest::Make(std::string_view json, Node* parent) {
    const auto source = std::make_shared<Template>();
    source->root = Value::FromJson(json);
    return Instantiate(source, parent);
}

void EngineTest::UseResources(const std::map<std::string, std::string>& files) {
    assets::SetBuiltIn(Bundle::FromBytes(MakeZip(files, false)));
}

void EngineTest::UsePackage(std::string_view folderName) {
    folders::SetPackage(BuildFolder() / folderName);
    assets::OpenBuiltIn();
}

std::vector<std::string> EngineTest::Logged(LogLevel level) const {
    std::vector<std::string> texts;
    for (const LogEntry& entry : log) {
        if (entry.level == level) texts.push_back(entry.text);
    }
    return texts;
}

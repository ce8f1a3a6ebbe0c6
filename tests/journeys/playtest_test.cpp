/*
 * Runs the built playtest program as a separate process on short scripts, then checks what it
 * prints and how it exits. Run fills answers with one JSON value per printed line, and the tests
 * read them by index, counting only script lines that are commands. Seed, window size and clock
 * are the same for every run, which lets two runs be compared.
 */
#include <sys/wait.h>

#include "engine/core/text.h"
#include "journeys/journey.h"

namespace {

/// The program `playtest`, as a script sees it.
class Playtest : public testing::Test {
protected:
    /// Answers the exit status.
    int Run(const std::string& script, const std::string& dataFolder = "data") {
        files::Write(folder.path / "script", script);
        // The cd makes the script, its output, screenshots and a relative data folder all land in
        // the temporary folder.
        const std::string command =
            fmt::format("cd '{}' && '{}' --data-dir {} --seed 7 --size 640x480 --now '2027-01-05 10:00:00' script >out",
                        folder.path.string(), (BuildFolder() / "playtest").string(), dataFolder);
        const int status = std::system(command.c_str());
        answers.clear();
        // Trim drops the final newline, which could otherwise leave an empty last piece to parse
        // as JSON.
        for (const std::string& line : text::Split(text::Trim(*files::Read(folder.path / "out")), "\n")) {
            answers.push_back(Value::FromJson(line));
        }
        return WEXITSTATUS(status);
    }

    TempFolder folder;
    std::vector<Value> answers;
};

TEST_F(Playtest, AnswersEachCommandWithOneLineAndGoesOnAfterAFailure) {
    EXPECT_EQ(Run(R"(# To the room
        until scene Game
        # for the curtain
        wait 1
        tap Nobody
        tap 900,10
        dance
        tap !World.StartGame
        until @BaseBabyBehaviour#0
        find @BaseBabyBehaviour
        saved NoSuchKey
        pref Music
        shot room.png
        stats)"),
              EXIT_FAILURE);
    ASSERT_EQ(answers.size(), 12);
    for (size_t line = 0; line < answers.size(); ++line) {
        // Answers 2, 3 and 4 are the failures: tap Nobody, tap 900,10 and dance. The two # lines
        // get no answer, so fourteen script lines give twelve.
        EXPECT_EQ(answers[line]["ok"].AsBool(), line < 2 || line > 4) << answers[line].ToJson();
    }
    EXPECT_EQ(answers[3]["error"].AsText(), "900,10 is off screen");
    EXPECT_NEAR(answers[7]["value"].AsList().at(0)["screen"].AsList().at(0).AsFloat(), 320, 200);
    EXPECT_TRUE(answers[8]["value"].IsNull());
    EXPECT_EQ(answers[9]["value"].AsInt(), 1);
    EXPECT_EQ(Image::Measure(*files::Read(folder.path / "room.png")), Vec2i(640, 480));
    EXPECT_GT(answers[11]["value"]["drawCalls"].AsInt(), 0);
}

TEST_F(Playtest, OnlyALineThatStartsWithTheSignIsAComment) {
    // The host's answer to the exit prompt has no tag and no value, so it starts with the sign.
    EXPECT_EQ(Run("until scene Game\n  # a comment\nhost send #$##$#16\nwait 1\n"), EXIT_FAILURE);
    ASSERT_EQ(answers.size(), 3);
    EXPECT_TRUE(answers[1]["ok"].AsBool());
    EXPECT_EQ(answers[2]["error"].AsText(), "the game is not running");
}

TEST_F(Playtest, TheWindowLosesAndRegainsFocusAndTheStatsTellTheVolume) {
    EXPECT_EQ(Run("focus off\nfocus on\nfocus away\nstats\n"), EXIT_FAILURE);
    ASSERT_EQ(answers.size(), 4);
    EXPECT_TRUE(answers[0]["ok"].AsBool() && answers[1]["ok"].AsBool());
    EXPECT_EQ(answers[2]["error"].AsText(), "expected on or off, found \"away\"");
    EXPECT_EQ(answers[3]["value"]["volume"].AsFloat(), 1);
}

TEST_F(Playtest, ASeedAndAScriptReplayExactly) {
    const std::string script = "until scene Game\nwait 1\ntap !World.StartGame\nmonkey 120\nsounds\nfind @Renderer\n";
    // Each run gets its own data folder, so saves from the first cannot alter the second.
    EXPECT_EQ(Run(script, "first"), EXIT_SUCCESS);
    const std::vector<Value> first = answers;
    EXPECT_EQ(Run(script, "second"), EXIT_SUCCESS);
    // Index 4 answers sounds; requiring over 20 keeps two silent runs from passing as a replay.
    EXPECT_GT(answers.at(4)["value"].AsList().size(), 20);
    EXPECT_TRUE(answers == first);
}

}  // namespace

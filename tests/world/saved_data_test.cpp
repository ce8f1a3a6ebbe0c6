/*
 * Checks how SavedData writes its file, reads it back and recovers from damage. The tests change
 * values through the static calls, then save at once or let frames pass until the autosave, and
 * look at the main, temporary and backup files on disk. Calling Init again stands for a restart,
 * as it loads what the files hold. Update has to be called for the autosave to come, which Play
 * does after each frame.
 */
#include "world/save/saved_data.h"

#include "engine/core/folders.h"
#include "support/engine_test.h"

using testing::HasSubstr;
using testing::Not;

class Saves : public EngineTest {
protected:
    static Path File(const char* name = SavedData::SAVED_DATA_FILE) { return folders::Data() / name; }
    static std::string Text(const char* name = SavedData::SAVED_DATA_FILE) { return files::Read(File(name)).value(); }
    // The doubled braces are fmt escapes. Numbers are stored as quoted text, so WithCoins(1) holds
    // "v":"1".
    static std::string WithCoins(int coins) { return fmt::format(R"({{"pairs":[{{"k":"Coins","v":"{}"}}]}})", coins); }

    static void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            SavedData::Update();
        }
    }
};

TEST_F(Saves, TheFileHasItsFixedLayoutAndLength) {
    SavedData::SetJSON("TrashList", R"({"list":[]})");
    EXPECT_EQ(SavedData::GetString("player_id").size(), 16u);
    SavedData::Save();
    EXPECT_THAT(Text(), testing::StartsWith("{\n\t\"pairs\":[\n\t\t{\n\t\t\t\"k\":\"player_id\",\n\t\t\t\"v\":\""));
    EXPECT_THAT(Text(),
                HasSubstr(",\n\t\t{\n\t\t\t\"k\":\"TrashList\",\n\t\t\t\"v\":\"{\\\"list\\\":[]}\"\n\t\t}\n\t]\n}\n "));
    EXPECT_EQ(Text().size(), 100'000u);
    // The backup does not yet have the change that was just saved.
    EXPECT_THAT(Text(SavedData::SAVED_DATA_FILE_BACKUP), Not(HasSubstr("TrashList")));
}

TEST_F(Saves, AwkwardTextsSurviveARestart) {
    const std::string texts[] = {"say \"hi\"", "back\\slash\\", "two\nlines", "{\"record\":\"a\\b\n\"}", "独角兽"};
    // Each text serves as key and as value, so both go through the escaping.
    for (const std::string& text : texts) SavedData::SetString(text, text);
    SavedData::SetJSON("GiftList", R"({"gifts":[{"x":1}]})");
    SavedData::Save();
    SavedData::Init();
    for (const std::string& text : texts) EXPECT_EQ(SavedData::GetString(text), text);
    EXPECT_EQ(SavedData::GetJSON("GiftList"), R"({"gifts":[{"x":1}]})");
    EXPECT_EQ(SavedData::GetInt("session_num"), 2);
    // The stored JSON is no number, so the caller's default comes back.
    EXPECT_EQ(SavedData::GetInt("GiftList", -1), -1);
}

TEST_F(Saves, TheAutosaveComesOneSecondAfterTheFirstChange) {
    for (int coins = 1; coins <= 5; ++coins) {
        SavedData::SetInt("Coins", coins);
        Play(11);
    }
    // 55 frames have passed since the first change. After 6 more the file must hold 5, although
    // the last change is then just 17 frames old, so later changes do not restart the wait.
    EXPECT_THAT(Text(), Not(HasSubstr("Coins")));
    Play(6);
    EXPECT_THAT(Text(), HasSubstr("\"v\":\"5\""));
}

TEST_F(Saves, AnUnreadableFileFallsBackInOrder) {
    struct Case {
        std::string main, temp;
        int coins;
    };
    // The order is main, temporary, backup. A main file that is cut short, has the wrong shape or
    // is empty is passed over, but "{}" is readable and counts as an empty save, so its coins are
    // 0 and the temporary file is not used.
    const Case cases[] = {
        {WithCoins(1), WithCoins(2), 1},
        {WithCoins(1).substr(0, 20), WithCoins(2), 2},
        {R"({"pairs": 7})", std::string("\0\xff", 2), 3},
        {"", R"({"pairs":[{"k":[]}]})", 3},
        {"{}", WithCoins(2), 0},
    };
    for (const Case& c : cases) {
        files::Replace(File(), c.main);
        files::Replace(File(SavedData::SAVED_DATA_FILE_TEMP), c.temp);
        files::Replace(File(SavedData::SAVED_DATA_FILE_BACKUP), WithCoins(3));
        SavedData::Init();
        EXPECT_EQ(SavedData::GetInt("Coins"), c.coins) << c.main;
    }
}

TEST_F(Saves, AFullDiskKeepsTheLastSaveAndTheChangeIsWrittenLater) {
    SavedData::SetInt("Coins", 9);
    const std::string before = Text();
    remove(File(SavedData::SAVED_DATA_FILE_TEMP));
    // Writes to /dev/full fail for lack of space. As the temporary file takes the new data first,
    // the main file has to stay as it was.
    create_symlink("/dev/full", File(SavedData::SAVED_DATA_FILE_TEMP));
    Play(65);
    EXPECT_EQ(Text(), before);
    remove(File(SavedData::SAVED_DATA_FILE_TEMP));
    // It tries again an autosave after the last failure.
    Play(static_cast<int>(SavedData::AUTOSAVE_TIMEOUT / FRAME) + 2);
    EXPECT_THAT(Text(), HasSubstr("Coins"));
}

TEST_F(Saves, DeletedDataStaysDeletedAndTheBackupIsIgnored) {
    SavedData::SetInt("Coins", 9);
    SavedData::Save();
    // The backup lags behind a save, so the second one is there to bring Coins into it too;
    // otherwise the check after Init would say little about the backup.
    SavedData::Save();
    SavedData::Clear();
    SavedData::SetInt("appExitTime", 1);
    SavedData::Save();
    // After Clear, even a new value followed by Save must not bring the file back.
    EXPECT_FALSE(files::Exists(File()));
    SavedData::Init();
    EXPECT_FALSE(SavedData::HasKey("Coins"));
    EXPECT_EQ(SavedData::GetInt("session_num"), 1);
}

/*
 * Exercises reading, copying, moving and deleting files, and the JSON records and settings built
 * on them, inside a temporary folder that doubles as the package folder. Where a source may also
 * be a URL, a local test server stands in for the remote side. The tests check the log along with
 * the results, since some failures must be reported and others must stay silent.
 */
#include "foundation/extensions/extensions.h"
#include "foundation/files/json_file.h"
#include "foundation/settings/setting_reader.h"
#include "support/engine_test.h"
#include "support/test_server.h"

using namespace FileHelper;
using testing::ElementsAre;

namespace {

class FoundationFiles : public EngineTest {
protected:
    // Makes the temporary folder the package, so the names given to the streaming asset functions
    // resolve to files that In() writes.
    FoundationFiles() { folders::SetPackage(folder.path); }

    Path In(std::string_view name) const { return folder.path / name; }
    // Each file holds its own name as text, so a later read shows which source a file came from
    // even after it has been moved.
    void Make(std::initializer_list<const char*> names) const {
        for (const char* name : names) files::Write(In(name), name);
    }
};

TEST_F(FoundationFiles, TextComesFromFilesAndServersInItsEncoding) {
    // The length is given because the text contains zero bytes. FF FE marks UTF-16 little-endian;
    // 68 00 and E9 00 are then "h" and "é".
    files::Write(In("marked"), std::string("\xFF\xFEh\0\xE9\0", 6));
    files::Write(In("latin"), "h\xE9");
    TestServer server;
    server.Route("/text", {200, "served"});
    EXPECT_EQ(ReadStreamingAssetsFileAllText("marked"), "hé");
    EXPECT_EQ(ReadFileAllText("file://" + In("latin").string(), Encoding::Latin1), "hé");
    EXPECT_EQ(ReadFileAllText(server.Url("/text")), "served");
    // Both reads give an empty string, but only the missing local file leaves an error in the log,
    // as the exact match below shows.
    EXPECT_EQ(ReadFileAllText(server.Url("/missing")) + ReadFileAllText(In("missing")), "");
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("File not exist at: " + In("missing").string()));

    files::Write(In("list.plist"), R"(<plist><dict><key>eggs</key><array><integer>-3</integer><true/>
        <string>mint</string></array></dict></plist>)");
    EXPECT_EQ(Value(ReadStreamingAssetsPlist("list.plist")).ToJson(), R"({"eggs":[-3,true,"mint"]})");
    EXPECT_TRUE(ReadStreamingAssetsPlistArray("latin").empty());
}

TEST_F(FoundationFiles, APackagedFileIsCopiedFromAFolderOrAServer) {
    const std::string bytes("bundle\0bytes", 12);
    files::Write(In("packaged"), bytes);
    TestServer server;
    server.Route("/packaged", {200, bytes});
    Component& runner = Node::Create("Runner").Add<Component>();
    // Copies the same source twice, by routine and then synchronously to a second file. The
    // synchronous result is stored before the two are combined, so a failed routine can't skip
    // that copy. The routine writes to a local through a pointer, so it has to finish before this
    // returns.
    const auto copy = [&](const std::string& src, const Path& dest) {
        bool copied = false;
        const RoutineHandle handle = runner.StartRoutine(CopyStreamingAssetsToFile(src, dest, &copied));
        EXPECT_TRUE(RunUntil([&] { return !handle.IsRunning(); }));
        const bool copiedNow = SyncCopyStreamingAssetsToFile(src, dest.string() + ".sync");
        return copied && copiedNow;
    };
    int copies = 0;
    for (const std::string& src :
         {In("packaged").string(), "file://" + In("packaged").string(), server.Url("/packaged")}) {
        SCOPED_TRACE(src);
        const Path dest = In("copies/" + std::to_string(++copies));
        EXPECT_TRUE(copy(src, dest));
        EXPECT_EQ(files::Read(dest), bytes);
        EXPECT_EQ(files::Read(dest.string() + ".sync"), bytes);
    }
    // Only the URL source reaches the server: once for the routine and once for the synchronous
    // copy.
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests().front().method, "GET");

    EXPECT_FALSE(copy(server.Url("/missing"), In("copies/missing")));
    EXPECT_FALSE(files::Exists(In("copies/missing")) || files::Exists(In("copies/missing.sync")));
    EXPECT_THAT(Logged(LogLevel::Error),
                ElementsAre(testing::StartsWith("HTTP status 404\nurl:" + server.Url("/missing")),
                            testing::StartsWith("HTTP status 404:" + server.Url("/missing"))));
}

TEST_F(FoundationFiles, AFolderCopySkipsWhatItIsToldToAndOwnsUpToErrors) {
    // Only sub/d.txt is left to copy: a.txt already exists at the target, b.meta has an excluded
    // ending and old is an excluded folder.
    Make({"from/a.txt", "from/b.meta", "from/old/c.txt", "from/sub/d.txt", "to/a.txt"});
    std::vector<std::string> copied;
    const auto note = [&](const std::string& file) { copied.push_back(file); };
    EXPECT_TRUE(CopyDirectoryAllChildren(In("from"), In("to"), {".meta"}, {"old"}, false, note));
    EXPECT_THAT(copied, ElementsAre(In("to/sub/d.txt")));

    // A file sits where the folder sub is needed, so that part can't be copied. The call reports
    // false, yet what could be copied, such as old/c.txt, is there.
    Make({"blocked/sub"});
    EXPECT_FALSE(CopyDirectoryAllChildren(In("from"), In("blocked")));
    EXPECT_EQ(files::Read(In("blocked/old/c.txt")), "from/old/c.txt");
}

TEST_F(FoundationFiles, MovingAndDeletingTakeExactlyWhatIsMeant) {
    Make({"from/top", "from/sub/.hidden", "from/sub/one", "from/sub/two", "to/top"});
    Extensions::MoveDirectory(In("from/"), In("to/"));
    EXPECT_EQ(files::Read(In("to/top")), "from/top");
    EXPECT_FALSE(exists(In("from")));

    EXPECT_TRUE(DeleteFiles(In("to/sub"), "one"));
    EXPECT_FALSE(DeleteFiles(In("to/sub"), "one"));
    // The flag names what to spare: .hidden survives while two is deleted.
    DeleteAllChild(In("to/sub"), HIDDEN);
    EXPECT_TRUE(files::Exists(In("to/sub/.hidden")) && !files::Exists(In("to/sub/two")));

    // The cut comes after the last "base", not the first, and backslashes turn into slashes.
    EXPECT_EQ(AbsoluteToRelativePath("base", "a\\base\\b\\base\\c\\d"), "c/d");
    // The width of 3 counts digits only; the minus sign comes on top.
    EXPECT_EQ(CreateFileName("img_", -7, ".png", 3), "img_-007.png");
}

TEST_F(FoundationFiles, ADamagedJsonFileLeavesTheRecordAsItWas) {
    keyValuePair record;
    EXPECT_TRUE(JsonFileWriter::WriteToFile(keyValuePair{"a", "b"}, In("new/pair.json")));
    EXPECT_TRUE(JsonFileReader::ReadFromFile(record, In("new/pair.json")));
    EXPECT_FALSE(JsonFileReader::ReadFromFile(record, In("missing.json")));
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
    // The key is valid and only the value has the wrong type, so a reader that stored fields as it
    // went would leave "half" behind.
    EXPECT_FALSE(JsonFileReader::ReadFromString(record, R"({"key": "half", "value": []})"));
    EXPECT_EQ(record.key + record.value, "ab");
}

TEST_F(FoundationFiles, TheSettingsFileHoldsOverTheAssetAtEveryAccess) {
    UseResources({{"SettingAsset.json", R"({"GameName": "main"})"},
                  {"SubGameSettingAsset.json", R"({"code1": "a", "code2": "b", "code3": "c", "code6": "f"})"}});
    files::Write(In("settingasset.json"), R"({"IsLogEnabled": true, "Language": 6, "code4": "d", "unknown": 1})");
    // The file says true, so the next AssetObject call puts the value back. code5 isn't in the
    // file, so the change on the next line survives.
    SettingReader::AssetObject()->IsLogEnabled = false;
    SettingReader::AssetObject()->code5 = "e";
    const SettingAsset& settings = *SettingReader::AssetObject();
    EXPECT_TRUE(settings.IsLogEnabled);
    EXPECT_EQ(settings.Language, SystemLanguage::Chinese);
    // Mixes all the sources: code4 comes from the file, code5 from memory and the other codes from
    // the sub-game asset.
    EXPECT_EQ(settings.GetCopyRightString(), "f c b\na d e");
    EXPECT_EQ(settings.GameName, "GameTemplate");
}

TEST_F(FoundationFiles, ADamagedSettingsFileIsLoggedAndChangesNoSetting) {
    UseResources({{"SettingAsset.json", R"({"GameName": "main"})"}});
    size_t errors = 0;
    // Broken syntax, a bad value after a good one, and a root that isn't an object. In the second,
    // the valid IsLogEnabled must not be applied either. Each adds exactly one error.
    for (const char* damaged : {R"({"IsLogEnabled": tru)", R"({"IsLogEnabled": true, "Language": "Klingon"})", "[1]"}) {
        files::Write(In("settingasset.json"), damaged);
        const SettingAsset* settings = SettingReader::AssetObject();
        ASSERT_NE(settings, nullptr) << damaged;
        EXPECT_FALSE(settings->IsLogEnabled) << damaged;
        EXPECT_EQ(settings->Language, SystemLanguage::English) << damaged;
        EXPECT_EQ(Logged(LogLevel::Error).size(), ++errors) << damaged;
    }
}

}  // namespace

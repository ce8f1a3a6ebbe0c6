/*
 * Installs the build into an empty prefix, checks the files that a desktop needs, and then starts
 * the installed game on a display of its own until it has written its data.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "support/virtual_display.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(Install, GivesAGameThatRunsFromAnyFolderWithItsEntryIconAndLicences) {
    // Declared first and so destroyed last, after the game and the display that write into it.
    TempFolder folder;
    const Path prefix = folder.path / "prefix";
    const std::string command = fmt::format("cmake --install '{}' --prefix '{}' > '{}' 2>&1", BuildFolder().string(),
                                            prefix.string(), (folder.path / "install.log").string());
    ASSERT_EQ(std::system(command.c_str()), 0) << files::Read(folder.path / "install.log").value_or("");

    // A file that is missing reads as empty text, so the expectations below fail instead of an
    // exception ending the test.
    const std::string entry = files::Read(prefix / "share/applications/glimmerhoof.desktop").value_or("");
    EXPECT_THAT(entry, HasSubstr("Exec=" + (prefix / "bin/glimmerhoof").string() + "\n"));
    EXPECT_THAT(entry, HasSubstr("Icon=" + (prefix / "share/pixmaps/glimmerhoof.png").string() + "\n"));
    EXPECT_THAT(files::Read(prefix / "share/pixmaps/glimmerhoof.png").value_or(""), StartsWith("\x89PNG"));
    for (const char* licence : {"fonts-quicksand", "fonts-wqy-microhei", "musescore-general-soundfont-small"}) {
        EXPECT_TRUE(files::Exists(prefix / "share/doc/glimmerhoof/licences" / licence)) << licence;
    }

    // From the root folder, with nothing of the build folder named: it finds its package by itself.
    VirtualDisplay screen(folder.path / "screen");
    ASSERT_FALSE(screen.Setting().empty()) << screen.ServerOutput();
    const Path data = folder.path / "data";
    // `sh -c` takes the next two arguments as `$0` and `$1`, which spares the paths any quoting.
    // `exec` puts the game in the shell's place, so SIGTERM reaches the game itself.
    Process game = screen.Run({"sh", "-c", "cd / && exec \"$0\" --data-dir \"$1\"", prefix / "bin/glimmerhoof", data});
    EXPECT_TRUE(Eventually([&] { return files::Exists(data / "AssetBundle/mainapp/ResourcesManifest.cfg"); }))
        << game.Output();
    EXPECT_EQ(game.Stop(SIGTERM), 0) << game.Output();
}

}  // namespace

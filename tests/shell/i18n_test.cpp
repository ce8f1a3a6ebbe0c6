/*
 * Checks the word table, from parsing and choice of language to its error log, and the draw of a
 * promoted game that suits the channel.
 */
#include "shell/i18n.h"

#include "foundation/settings/setting_reader.h"
#include "shell/shell_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

using Words = ShellTest;

TEST_F(Words, AreReadLineByLineAndFollowTheChannelsLanguage) {
    // Only the first = splits a line, the first SUM wins over the second, and HALF lacks its
    // second language. The stray line is passed over without an error.
    UseResources(
        {{"words.txt", "#NOTE=a|||b\r\nstray\nSUM=1+1=2|||二|||x\r\nTWO=a\\nb ||| c\nHALF=a\nSUM=again|||又"}});
    host::SetAnswer(1402, "english");
    EXPECT_EQ(I18N::Get("SUM"), "1+1=2");
    EXPECT_EQ(I18N::Get("TWO"), "a\nb ");
    host::SetAnswer(1402, "chinese");
    EXPECT_FALSE(I18N::isChinese());
    EXPECT_EQ(I18N::Get("SUM"), "二");
    EXPECT_TRUE(I18N::isChinese());
    EXPECT_EQ(I18N::Get("#NOTE"), "");
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("HALF"), HasSubstr("SUM"), "No text for :#NOTE"));
}

TEST_F(Words, ThePackagedTableIsSound) {
    EXPECT_NE(I18N::Get("LOADING"), "");
    EXPECT_THAT(Logged(LogLevel::Error), testing::IsEmpty());
}

TEST_F(Words, APromotedGameIsOneOfThisChannel) {
    EXPECT_FALSE(I18N::GetRandomPromoteGame());
    SettingReader::AssetObject()->PromoteGames = {
        {"kites_oppo", "a"}, {"Kites_Google_Play", "b"}, {"KITES_GOOGLE_PLAY", "c"}, {"boats_google_play", "d"}};
    std::set<std::string> picked;
    // Forty draws make it all but certain that both candidates turn up, if they are equally
    // likely.
    for (int draw = 0; draw < 40; ++draw) picked.insert(I18N::GetRandomPromoteGame()->value);
    EXPECT_THAT(picked, ElementsAre("c", "d"));
}

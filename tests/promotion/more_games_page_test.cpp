/*
 * Runs the page of other games against a local picture server, from the game data through the
 * cached pictures to the opened page, its turning banners and the entry button that leads to it.
 * The game data is static on the manager, while the page is built anew by ShowPage() in each test.
 * A game counts towards the page once its picture has arrived, so the tests poll the page's script
 * until its lists are filled and only then open it.
 */
#include "engine/assets/assets.h"
#include "engine/core/image.h"
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "foundation/paging/page_view.h"
#include "foundation/register.h"
#include "promotion/icon_script.h"
#include "promotion/more_game_button_script.h"
#include "promotion/promote_ui_script.h"
#include "promotion/promotion_test.h"
#include "world/widgets/register.h"

namespace {

using MoreGame::MoreGameBaseItem;
using MoreGame::PromoteManager;
using MoreGame::PromoteUIScript;

class MoreGamesPage : public PromotionTest {
protected:
    MoreGamesPage() {
        RegisterFoundation();
        RegisterWorldWidgets();
        screen::Resize(1280, 720);
        for (const char* name : {"/b1.png", "/b2.png", "/b3.png"})
            server.Route(name, {.body = Image(270, 100).EncodePng()});
        server.Route("/icon.png", {.body = Image(96, 96).EncodePng()});
        server.Route("/garbage.png", {.body = "not a picture"});
    }
    // The game data is static and would outlive the test; the test that starts without games
    // relies on this reset.
    ~MoreGamesPage() override { PromoteManager::mMoreGameData.reset(); }

    // Icon and banner share one address, so a game's picture succeeds or fails the same way in
    // whichever list it is put.
    MoreGameBaseItem Game(const std::string& name, const std::string& picture) const {
        return {.desc = name + " is fun",
                .appName = name,
                .icon = server.Url(picture),
                .banPic = server.Url(picture),
                .launchUrl = "https://store.example/" + name};
    }

    PromoteUIScript& ShowPage() {
        page = &Instantiate(assets::Load<Template>("promotion/MoreGamePage_L"));
        RunFrames(2);
        return page->Require<PromoteUIScript>();
    }

    // Follows a pointer that the tests check after opening the page, so call it once the page has
    // been opened.
    PageView& Pages() const { return *page->Require<PromoteUIScript>().Pages(); }

    TestServer server;
    Ref<Node> page;
};

TEST_F(MoreGamesPage, ShowsTheGamesWhosePicturesAreCachedTurnsItsBannersAndOpensAStorePage) {
    // Boat's picture cannot be decoded and Lost's has no route, so three of the four banners and
    // one of the two rows remain.
    PromoteManager::mMoreGameData =
        MoreGame::MoreGameDataModel{.appBannerData = {Game("Pony", "/b1.png"), Game("Kite", "/b2.png"),
                                                      Game("Boat", "/garbage.png"), Game("Star", "/b3.png")},
                                    .appTableData = {Game("Pony", "/icon.png"), Game("Lost", "/missing.png")}};
    PromoteUIScript& script = ShowPage();
    // The pictures are fetched on the first look and found in the cache on a later one.
    ASSERT_TRUE(RunUntil([&] { return script.IsDataValid() && script.Banners().size() == 3; }));
    // A further second shows that the lists stay at their size and do not take in the failed
    // pictures late.
    RunSeconds(1);
    EXPECT_EQ(script.Banners().size(), 3u);
    ASSERT_EQ(script.Tables().size(), 1u);

    script.OnClickMoreGame();
    RunSeconds(1.2);
    ASSERT_TRUE(script.Pages());
    // totalPage() is the last page's index here, not the number of pages: three banners give 2,
    // and the turns below visit 0, 1 and 2.
    EXPECT_EQ(Pages().totalPage(), 2);
    const float width = UiRect::Of(*page->Find("~Viewport")).Width();
    EXPECT_FLOAT_EQ(UiRect::Of(*page->Find("~Strip")).Height(), width / PromoteUIScript::BANNER_RATIO);
    // The rows begin right below the strip, so their offset is the strip's height with the sign
    // turned.
    EXPECT_FLOAT_EQ(UiRect::Of(*page->Find("~Rows")).AnchoredPosition().y, -width / PromoteUIScript::BANNER_RATIO);
    Node& row = page->Find("~Rows")->Child(0);
    EXPECT_EQ(row.Find("~Name")->Require<Text>().text, "Pony");
    EXPECT_TRUE(row.Find("~Icon")->Require<RawImage>().texture);

    // The page opens on banner 0, so four turns give 1, 2, back to 0, and 1. The extra tenth of a
    // second puts each look just past a turn.
    std::string turns;
    for (int turn = 0; turn < 4; ++turn) {
        RunSeconds(PromoteUIScript::TURN_SECONDS + 0.1);
        turns += std::to_string(Pages().currentPage());
    }
    EXPECT_EQ(turns, "1201");

    TakeCalls();
    row.GetInChildren<MoreGame::TableItemScript>()->Open();
    EXPECT_THAT(TakeCalls(), testing::Contains(testing::StartsWith("1:https://store.example/Pony")));

    script.Close();
    RunSeconds(1.2);
    EXPECT_FALSE(page->Find("~Page")->IsActive());
}

TEST_F(MoreGamesPage, StaysShutWithoutGamesOrWithoutBannersAndAStripOfNoneNeverTurns) {
    PromoteUIScript& script = ShowPage();
    EXPECT_FALSE(script.IsDataValid());
    script.OnClickMoreGame();
    RunSeconds(1.2);
    EXPECT_FALSE(page->Find("~Page")->IsActive());

    // One row whose picture loads is not enough: without a banner the data stays invalid, which
    // the poll checks together with the arrival of the row.
    PromoteManager::mMoreGameData = MoreGame::MoreGameDataModel{.appTableData = {Game("Pony", "/icon.png")}};
    ASSERT_TRUE(RunUntil([&] { return !script.IsDataValid() && script.Tables().size() == 1; }));

    // Opened on rows alone, the page has an empty strip that the turning of banners leaves alone.
    script.Open({}, script.Tables());
    // Long enough for two turns to fall due on the empty strip.
    RunSeconds(2 * PromoteUIScript::TURN_SECONDS);
    ASSERT_TRUE(script.Pages());
    EXPECT_EQ(Pages().currentPage(), 0);
    EXPECT_EQ(page->Find("~Rows")->ChildCount(), 1);
}

TEST_F(MoreGamesPage, TheEntryButtonTurnsThroughItsIconsAndOpensThePageOnceThereAreGamesToShow) {
    PromoteUIScript& script = ShowPage();
    script.MoreGameButton().DefaultURL = "https://store.example/maker";
    std::vector<std::shared_ptr<Texture>> icons;
    for (int size : {80, 90}) icons.push_back(std::make_shared<Texture>(Image(size, size)));
    int asked = 0;
    // The fields are filled in order, so isNew sees the count after its increase. The first call
    // gives icons[0] and false, the second icons[1] and true, the third icons[0] and false again.
    script.OpenP1([&]() -> std::optional<MoreGame::DisplayModel> {
        return MoreGame::DisplayModel{.icon = icons[asked++ % 2], .isNew = asked == 2};
    });
    Node& entry = script.MoreGameButton().Owner();
    ASSERT_TRUE(entry.IsActive());
    EXPECT_TRUE(entry.Find("~Caption_EN")->IsActive());
    EXPECT_FALSE(page->Find("~Page")->IsActive());

    // It asks at once and then every few seconds, and fades from the icon before into the new one.
    RunFrames(2);
    EXPECT_EQ(asked, 1);
    auto& icon = entry.Find("~Icon")->Require<RawImage>();
    // Stops shortly after the second icon is asked for, while the fade still has the old icon as
    // its texture and the new one as its target.
    RunSeconds(MoreGame::IconScript::INTERVAL + 0.2);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(icon.texture, icons[0]);
    EXPECT_EQ(*icon.material->Get<std::shared_ptr<Texture>>("_ToTex"), icons[1]);
    EXPECT_TRUE(entry.Find("~New")->IsActive());
    RunSeconds(1);
    EXPECT_NEAR(*icon.material->Get<float>("_Progress"), 1, 0.2);

    // Without games it leads to its default address, and with them to the page.
    TakeCalls();
    script.MoreGameButton().Click();
    EXPECT_THAT(TakeCalls(), testing::Contains("1:https://store.example/maker"));
    EXPECT_TRUE(entry.IsActive());
    PromoteManager::mMoreGameData = MoreGame::MoreGameDataModel{.appBannerData = {Game("Pony", "/b1.png")},
                                                                .appTableData = {Game("Pony", "/icon.png")}};
    // Polling IsDataValid() also sets the pictures loading, so the click comes after the page has
    // something to show.
    ASSERT_TRUE(RunUntil([&] { return script.IsDataValid(); }));
    script.MoreGameButton().Click();
    RunSeconds(1.2);
    EXPECT_FALSE(entry.IsActive());
    EXPECT_TRUE(page->Find("~Page")->IsActive());
    script.CloseAll();
    RunSeconds(1.2);
    EXPECT_FALSE(page->Find("~Page")->IsActive());
}

}  // namespace

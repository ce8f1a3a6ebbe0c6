#include "engine/assets/assets.h"
#include "engine/core/image.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "engine/platform/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "foundation/register.h"
#include "promotion/promotion_game.h"
#include "promotion/promotion_test.h"
#include "world/widgets/register.h"

namespace {

constexpr const char* LIST = "/getpromoinfo";

class MiniGames : public PromotionTest {
protected:
    MiniGames() {
        RegisterFoundation();
        RegisterWorldWidgets();
        screen::Resize(1280, 720);
        server.Route("/icon.png", {.body = Image(96, 96).EncodePng()});
    }

    /// A reply with a whole game, then records that are short, of the wrong kinds or no records at all.
    std::string Reply() const {
        const std::string icon = server.Url("/icon.png");
        return R"({"info":[{"FilePath":")" + icon +
               R"(","Description":"Pony","Tag":"pony.game","PromoUrl":"p"},)"
               R"({"Description":"No tag","FilePath":"x"},{"Tag":7,"FilePath":"x"},{"Tag":"t"},"text",null,)"
               R"({"FilePath":")" +
               icon + R"(","Tag":"kite.game"}]})";
    }

    /// The cells of the open page, without its pattern.
    static std::vector<Node*> Cells() {
        std::vector<Node*> cells;
        Node& list = *PromotionGameUI::Current()->Owner().Find("~Content");
        for (int index = 1; index < list.ChildCount(); ++index) cells.push_back(&list.Child(index));
        return cells;
    }

    TestServer server;
};

TEST_F(MiniGames, TheListPageShowsTheWholeGamesOfItsReplyAndATapAsksTheHostToOpenOne) {
    server.Route(LIST, {.body = Reply()});
    SettingReader::AssetObject()->PromoInfoServer = server.Url();
    PromotionGameUI::Create();
    ASSERT_TRUE(RunUntil([] { return PromotionItemManager::Get()->TotalDataCount == 2; }));
    EXPECT_EQ(Count(server, LIST), 1u);
    ASSERT_TRUE(RunUntil([] { return PromotionItemManager::Get()->DownloadIconCount == 2; }));
    const std::vector<Node*> cells = Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->Find("Text")->Require<Text>().text, "Pony");
    EXPECT_EQ(cells[1]->Find("Text")->Require<Text>().text, "");
    EXPECT_TRUE(cells[0]->Find("RawImage")->Require<RawImage>().texture);

    TakeCalls();
    cells[1]->Require<PromotionGameItem>().OnClickGameIcon();
    EXPECT_THAT(TakeCalls(), testing::ElementsAre("3003:kite.game"));

    // With every icon in, closing keeps the page for the next opening, which asks nothing again.
    PromotionGameUI::Current()->OnClickClose();
    ASSERT_TRUE(PromotionGameUI::Current());
    PromotionGameUI::Open();
    RunSeconds(1);
    EXPECT_EQ(Cells().size(), 2u);
    EXPECT_EQ(Count(server, LIST), 1u);
}

TEST_F(MiniGames, NothingIsAskedByDefaultAndABadReplyAddsNoGame) {
    server.Route(LIST, {.body = Reply()});
    PromotionGameUI::Create();
    RunSeconds(PromotionItemManager::FIRST_REQUEST_SECONDS + 1);
    EXPECT_EQ(Count(server, LIST), 0u);
    EXPECT_EQ(PromotionItemManager::Get()->TotalItemCount(), 0);

    for (const char* reply : {"", "garbage", "[]", R"({"info":{}})", R"({"info":[1,2]})", R"({"info":null})"}) {
        EXPECT_EQ(PromotionItemManager::Get()->AddReply(reply), 0) << reply;
    }
    EXPECT_EQ(PromotionItemManager::Get()->TotalItemCount(), 0);
    // An empty page has all of its no icons, and is kept for the next opening.
    PromotionGameUI::Current()->OnClickClose();
    RunFrames(2);
    ASSERT_TRUE(PromotionGameUI::Current());
    EXPECT_FALSE(PromotionGameUI::Current()->Owner().IsActive());
}

TEST_F(MiniGames, TheRotatingCardShowsAGameOrAnEmptyPlaceAndOnlyAGameCanBeTapped) {
    const auto card = [] {
        Node& canvas = Make(R"({"components": {"Canvas": {}}})");
        return Ref<Node>(Instantiate(assets::Load<Template>("promotion/PromotionGameButton"), &canvas));
    };
    const auto name = [](const Ref<Node>& shown) { return shown->Find("Text")->Require<Text>().text; };
    const auto tappable = [](const Ref<Node>& shown) {
        return shown->Find("RawImage")->Require<Button>().interactable;
    };

    // Without a list there is nothing to show, ever.
    const Ref<Node> alone = card();
    RunSeconds(PromotionGameButton::FIRST_REFRESH_SECONDS + 1);
    EXPECT_EQ(name(alone), "");
    EXPECT_FALSE(alone->Find("RawImage")->Require<RawImage>().texture);

    PromotionItemManager& games = *PromotionItemManager::Get();
    for (const char* game : {"Pony", "Kite", "Boat"})
        games.AddData({.GameName = game, .GamePackageUrl = text::Lower(game), .GameIcon = server.Url("/icon.png")});
    const Ref<Node> shown = card();
    EXPECT_EQ(name(shown), "Pony");
    ASSERT_TRUE(RunUntil([&] { return shown->Find("RawImage")->Require<RawImage>().texture != nullptr; }));
    TakeCalls();
    shown->Require<PromotionGameButton>().OnClickGameIcon();
    EXPECT_THAT(TakeCalls(), testing::ElementsAre("3003:pony"));

    std::set<std::string> seen;
    for (int turn = 0; turn < 12; ++turn) {
        RunSeconds(PromotionGameButton::REFRESH_SECONDS);
        // A game can be tapped once its icon has arrived, which a busy machine may take some frames to decode.
        EXPECT_TRUE(RunUntil([&] { return tappable(shown) == !name(shown).empty(); })) << name(shown);
        seen.insert(name(shown));
    }
    // Seven places for three games: most turns come to an empty one.
    EXPECT_TRUE(seen.contains(""));
    EXPECT_GE(seen.size(), 3u);
    EXPECT_TRUE(std::ranges::includes(std::set<std::string>{"", "Pony", "Kite", "Boat"}, seen));
    shown->Destroy();
    RunSeconds(PromotionGameButton::REFRESH_SECONDS + 1);
}

}  // namespace

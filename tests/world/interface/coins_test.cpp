/*
 * Follows coins from the moment they are granted until they are in the saved balance, then covers
 * the popups and toasts that go with them. Coins take time to fly to the bar, so the tests stop
 * the clock before, during and after the flight and compare the bar, the save and the nodes left
 * on the canvas.
 */
#include "engine/ui/text.h"
#include "world/coins/coin.h"
#include "world/coins/coins_bar.h"
#include "world/interface/game_interface.h"
#include "world/popups/global_message.h"
#include "world/popups/popup_controller.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"

namespace {

using testing::ElementsAre;

class Coins : public GameInterface {
protected:
    // The balance is saved before the bar is made, so the bar starts out at 100. Each landing
    // notes what is in the save at that moment, which shows the order and size of the payments.
    Coins() {
        SavedData::SetInt(keys::COINS, 100);
        bar = Add("ui/coins_bar", canvas.Get()).Require<CoinsBar>();
        bar->coinLanded.Add([this] { savedAtLanding.push_back(SavedData::GetInt(keys::COINS)); });
    }

    Ref<CoinsBar> bar;
    std::vector<int> savedAtLanding;
};

TEST_F(Coins, CountOnlyWhenTheyLandAndSpendingMeanwhileIsKept) {
    bar->AddCoins(3, Vec3(0));
    bar->AddCoins(4, Vec3(1, 0, 0));
    RunSeconds(0.45);
    // Spent while both coins are in the air. They must add to the balance they find on landing:
    // 100 - 50 + 3 = 53, then 57. A total worked out at take-off would bring the 50 back.
    bar->RemoveCoins(50);
    EXPECT_EQ(SavedData::GetInt(keys::COINS), 50);

    RunSeconds(0.1);
    EXPECT_THAT(savedAtLanding, ElementsAre(53, 57));
    EXPECT_EQ(canvas->GetInChildren<Text>()->text, "57");
    EXPECT_EQ(canvas->GetInChildren<Coin>(), nullptr);
}

TEST_F(Coins, ABurstOfFivePaysAllThatItShows) {
    bar->AddCoin(12, Vec3(0));
    RunSeconds(0.55);
    EXPECT_EQ(bar->value, 100);
    RunSeconds(0.4);
    // 12 shared among five coins is 2 each with 2 left over, and the last coin carries the
    // remainder: 2, 2, 2, 2, 4.
    EXPECT_THAT(savedAtLanding, ElementsAre(102, 104, 106, 108, 112));
}

TEST_F(Coins, CoinsStillOnTheirWayWhenTheSceneEndsAreKept) {
    bar->AddCoins(3, Vec3(0));
    bar->AddCoin(10, Vec3(0));
    RunSeconds(0.3);
    bar->Owner().Destroy();
    RunFrames();
    // Destroying the bar pays out what is still in flight: 100 + 3 + 10.
    EXPECT_EQ(SavedData::GetInt(keys::COINS), 113);
}

TEST_F(Coins, TheNotEnoughNoticeGoesByItselfEveryTime) {
    const Node& notice = *bar->Owner().Find("NotEnough");
    // The second round shows that the notice can be raised again after it has hidden itself.
    for (int time = 0; time < 2; ++time) {
        bar->CoinsNotEnough();
        RunSeconds(1.3);
        EXPECT_TRUE(notice.IsActive());
        RunSeconds(0.3);
        EXPECT_FALSE(notice.IsActive());
    }
}

TEST_F(Coins, ABonusIsPaidOnceHoweverOftenItsPopupIsClosed) {
    const Ref<PopupController> popup = Add("popups/bonus_coins", canvas.Get()).Require<PopupController>();
    popup->coinsBar = bar;
    popup->SetBonusCoins(25);
    popup->ButtonPress();
    // The button has already paid and begun to close the popup. A second payment would make the
    // bar show 150.
    popup->Close();
    RunSeconds(1);
    EXPECT_EQ(bar->value, 125);
    EXPECT_FALSE(popup);
}

TEST_F(GameInterface, AMiniGameHearsItsPopupCloseAndCanShowItAgain) {
    const Ref<PopupController> popup = Add("popups/win", canvas.Get()).Require<PopupController>();
    int closings = 0;
    popup->reusable = true;
    popup->closed.Add([&] { ++closings; });
    popup->InitPopupData({.score = 7, .highscore = 9, .coinsCollected = 3});
    std::vector<std::string> shown;
    for (const Text* text : canvas->GetAllInChildren<Text>()) shown.push_back(text->text);
    EXPECT_THAT(shown, ElementsAre("7", "9", "3"));

    RunSeconds(1);
    popup->Close();
    RunFrames();
    EXPECT_EQ(closings, 1);
    // A reusable popup is switched off instead of destroyed. When it is shown again its card is
    // back at scale 0, ready to grow once more.
    EXPECT_FALSE(popup->Owner().IsActive());
    popup->Owner().SetActive(true);
    EXPECT_EQ(popup->Owner().Find("Card")->LocalScale().x, 0);
}

TEST_F(GameInterface, TheFirstToastServesAndStaysThreeSecondsFromItsLastShowing) {
    const Ref<Node> first = Add("ui/toast");
    const Ref<Node> second = Add("ui/toast");
    EXPECT_FALSE(GlobalMessage::IsActive());
    GlobalMessage::Show();
    RunSeconds(2);
    GlobalMessage::Show();
    // This is 4.9 seconds after the first showing but 2.9 after the second, so the toast is still
    // up only if Show restarts its time. The second toast node has given way to the first.
    RunSeconds(2.9);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(second);
    RunSeconds(0.2);
    EXPECT_FALSE(GlobalMessage::IsActive());
}

}  // namespace

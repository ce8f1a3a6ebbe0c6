/*
 * Launches coins towards the bar and adds the worth of each to the saved balance when it lands.
 * Until then the worth is held in `owed`, which covers both coins in flight and those waiting for
 * their delay. OnQuit and OnDestroy settle that sum through PayOwed, which writes the save
 * directly and leaves the label alone; other changes go through StoreBalance, which updates both.
 */
#include "world/coins/coins_bar.h"

#include "engine/core/frame.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "world/audio/sound_controller.h"
#include "world/coins/coin.h"
#include "world/motion/lerp_color.h"
#include "world/motion/lerp_scale.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"

namespace {

constexpr float FLIGHT_SECONDS = 0.5f;
constexpr int BURST_COINS = 5;
constexpr float BURST_INTERVAL = 0.07f;
constexpr float LANDING_SWELL = 0.3f;
constexpr float LANDING_SECONDS = 0.35f;

}  // namespace

void CoinsBar::Describe(Type<CoinsBar>& type) {
    type.Field("text", &CoinsBar::text)
        .Field("lerpColor", &CoinsBar::lerpColor)
        .Field("lerpScale", &CoinsBar::lerpScale)
        .Field("notice", &CoinsBar::notice)
        .Field("endPoint", &CoinsBar::endPoint)
        .Field("prefabCoin", &CoinsBar::prefabCoin)
        .Watch("value", &CoinsBar::value);
}

void CoinsBar::OnCreate() {
    ShowSavedBalance();
}

void CoinsBar::ShowSavedBalance() {
    value = SavedData::GetInt(keys::COINS);
    text->text = std::to_string(value);
}

void CoinsBar::AddCoins(int amount, Vec3 pos) {
    const Canvas& canvas = *Canvas::Above(Owner());
    Node& node = Instantiate(prefabCoin, &Owner());
    // `pos` belongs to the main camera's world, so it goes to screen pixels first and from there
    // into the canvas's world.
    node.SetPosition(canvas.ScreenToWorld(Camera::Main()->WorldToScreen(pos)));

    Coin& coin = node.Require<Coin>();
    coin.amount = amount;
    // Read only after the node has been placed, since the flight is interpolated in the bar's
    // local space from this point.
    coin.origin = node.LocalPosition();
    coin.time = frame::Time();
    coins.emplace_back(coin);
    owed += amount;
}

void CoinsBar::AddCoin(int amount, Vec3 pos) {
    // For 23 the share is 4: four coins of 4 set off after 0.07 to 0.28 seconds, and the last one,
    // after 0.35, carries 23 - 16 = 7. Below 5 the share is 0 and the last coin carries
    // everything.
    const int share = amount / BURST_COINS;
    for (int number = 1; number < BURST_COINS; ++number) AddCoinsWithDelay(number * BURST_INTERVAL, share, pos);
    AddCoinsWithDelay(BURST_COINS * BURST_INTERVAL, amount - (BURST_COINS - 1) * share, pos);
}

void CoinsBar::AddCoinsWithDelay(float delay, int count, Vec3 pos) {
    owed += count;
    After(delay, [this, count, pos] {
        // AddCoins adds the same sum to `owed` again, so without this the coin would be counted
        // twice.
        owed -= count;
        AddCoins(count, pos);
    });
}

void CoinsBar::RemoveCoins(int amount) {
    StoreBalance(value - amount);
}

void CoinsBar::CoinsNotEnough() {
    lerpColor->StartLerp();
    lerpScale->StartLerp();
    notice->SetActive(true);
}

void CoinsBar::OnFrame() {
    // All flights take equally long, so coins land in the order of their launch.
    while (!coins.empty() && frame::Time() - coins.front()->time >= FLIGHT_SECONDS) {
        Coin& coin = *coins.front();
        // Leaves the list before it lands, because Land destroys its node and the loop below moves
        // whatever is still listed. The reference is to the coin itself, not to the list's entry.
        coins.erase(coins.begin());
        Land(coin);
    }
    for (const Ref<Coin>& coin : coins) {
        // Worked out anew for each step, so coins still arrive if the end point moves during the
        // flight.
        const Vec3 end = Owner().ToLocal(endPoint->Position());
        const auto flown = static_cast<float>(frame::Time() - coin->time);
        coin->Owner().SetLocalPosition(Lerp(coin->origin, end, flown / FLIGHT_SECONDS));
    }
}

// Coins still on their way when the scene ends or the game quits have been earned all the same.
void CoinsBar::OnQuit() {
    if (PayOwed()) SavedData::Save();
}

void CoinsBar::OnDestroy() {
    PayOwed();
}

bool CoinsBar::PayOwed() {
    if (owed == 0) return false;
    // The exchange empties `owed`, so when OnQuit and OnDestroy both run, the second finds nothing
    // left and pays nothing twice.
    const int64_t balance = SavedData::GetInt(keys::COINS) + std::exchange(owed, 0);
    SavedData::SetInt(keys::COINS, static_cast<int>(std::min<int64_t>(balance, INT32_MAX)));
    coins.clear();
    return true;
}

void CoinsBar::Land(Coin& coin) {
    owed -= coin.amount;
    // Added in 64 bits and capped, so a huge balance stops at the largest int instead of
    // overflowing.
    StoreBalance(static_cast<int>(std::min<int64_t>(int64_t{value} + coin.amount, INT32_MAX)));
    SoundController::instance->PlaySound(Sounds::EarnCoin);
    tween::PunchScale(*endPoint, LANDING_SWELL, LANDING_SECONDS);
    coin.Owner().Destroy();
    coinLanded.Fire();
}

void CoinsBar::StoreBalance(int balance) {
    // Has to come first, because ShowSavedBalance reads the balance back from the saved data.
    SavedData::SetInt(keys::COINS, balance);
    ShowSavedBalance();
}

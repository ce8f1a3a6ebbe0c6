/*
 * Registers the coin components, the video button among them, in one call.
 */
#include "world/coins/register.h"

#include "world/coins/coin.h"
#include "world/coins/coin_not_enough.h"
#include "world/coins/coins_bar.h"
#include "world/coins/video_box.h"

void RegisterWorldCoins() {
    RegisterComponents<Coin, CoinNotEnough, CoinsBar, VideoBox>();
}

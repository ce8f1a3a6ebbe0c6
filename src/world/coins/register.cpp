#include "world/coins/register.h"

#include "world/coins/coin.h"
#include "world/coins/coin_not_enough.h"
#include "world/coins/coins_bar.h"

void RegisterWorldCoins() {
    RegisterComponents<Coin, CoinNotEnough, CoinsBar>();
}

#pragma once

/// The kinds of popup. The room keeps one template for each, in this order.
enum class Popups {
    MatchingMachine,
    AdToSkipMatching,
    AdSkipEggHatching,
    BonusCoins,
    WatchAdGetCoins,
    PrivacyPolicy,
    Shop,
    Games,
    Win,
    Lose,
    WatchAdToContinue,
};

/// What a mini-game's win or lose popup shows.
struct RewardData {
    int score = 0;
    int highscore = 0;
    int coinsCollected = 0;
};

#pragma once

#include "panels/five_star_rate_script.h"

/// Gives the room's rate-us card its store page and its reward: coins that fly to the bar from here.
class SetFiveStar : public Component {
public:
    static void Describe(Type<SetFiveStar>& type);

    static constexpr int REWARD_COINS = 30;

private:
    void OnCreate() override;
    void Reward();

    Ref<FiveStarRateScript> fiveStar;
};

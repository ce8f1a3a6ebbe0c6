#pragma once

#include "engine/scene/component.h"
#include "minigames/basketball/level_data.h"

class Sprite;
class SpriteRenderer;

/// What a basket pays, shown in the net: a coin, or a gift for a level worth more. A creature that falls through
/// the basket's mouth and then this sign collects it.
class BasketballReward : public Component {
public:
    static void Describe(Type<BasketballReward>& type);

    void InitReward(const LevelData& level);
    void SetImage(const std::shared_ptr<Sprite>& sprite);
    void Show();
    /// Collected: gone, and no longer there to collect, until the next level.
    void Hide();

    int coinValue = 0;
    RewardType rewardType = RewardType::Coin;

private:
    std::shared_ptr<Sprite> coinSprite;
    std::shared_ptr<Sprite> giftSprite;
    Ref<SpriteRenderer> spriteRenderer;
};

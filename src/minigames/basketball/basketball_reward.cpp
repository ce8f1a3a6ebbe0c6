/*
 * Holds what the present basket pays and shows its sign. The controller calls InitReward and then
 * Show for each level, and Hide switches off the whole node.
 */
#include "minigames/basketball/basketball_reward.h"

#include "engine/render/sprite_renderer.h"

void BasketballReward::Describe(Type<BasketballReward>& type) {
    type.Field("coinSprite", &BasketballReward::coinSprite)
        .Field("giftSprite", &BasketballReward::giftSprite)
        .Field("spriteRenderer", &BasketballReward::spriteRenderer)
        .Watch("coinValue", &BasketballReward::coinValue)
        .Watch("rewardType", &BasketballReward::rewardType);
}

void BasketballReward::InitReward(const LevelData& level) {
    coinValue = level.coinValue;
    rewardType = level.rewardType;
    // Any type but Gift shows the coin, and coinValue is taken unchanged for both.
    SetImage(rewardType == RewardType::Gift ? giftSprite : coinSprite);
}

void BasketballReward::SetImage(const std::shared_ptr<Sprite>& sprite) {
    spriteRenderer->sprite = sprite;
}

void BasketballReward::Show() {
    Owner().SetActive(true);
}

void BasketballReward::Hide() {
    Owner().SetActive(false);
}

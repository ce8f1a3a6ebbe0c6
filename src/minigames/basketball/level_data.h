#pragma once

template <class T>
class Type;

enum class RewardType { Coin, Gift };
enum class BasketPosition { Top, Middle, Bottom };
enum class BasketSize { Small, Medium, Large };
enum class BasketMovement { None, VerticalSlow, VerticalFast, HorizontalSlow, HorizontalFast };

/// One level of the basketball game: where its basket hangs, how it moves, and what a basket pays.
struct LevelData {
    static void Describe(Type<LevelData>& type);

    bool IsVertical() const {
        return basketMovement == BasketMovement::VerticalSlow || basketMovement == BasketMovement::VerticalFast;
    }
    bool IsHorizontal() const {
        return basketMovement == BasketMovement::HorizontalSlow || basketMovement == BasketMovement::HorizontalFast;
    }

    int level = 0;
    int coinValue = 0;
    /// Only the picture on the sign: a basket always pays `coinValue`.
    RewardType rewardType = RewardType::Coin;
    BasketPosition basketPosition = BasketPosition::Middle;
    /// Every level uses the one basket.
    BasketSize basketSize = BasketSize::Large;
    BasketMovement basketMovement = BasketMovement::None;
};

#pragma once

#include "creatures/animal_data.h"
#include "engine/scene/component.h"

class Sprite;
class Text;
class UiImage;

/// One entry of the egg shop.
struct ShopItemData {
    static void Describe(Type<ShopItemData>& type);

    /// The name of its kind.
    std::string Name() const { return NameOf(kind); }
    /// Sold, not bought yet, and of a kind that the room lacks.
    bool IsForSale() const;
    bool IsAffordable() const;
    /// Redraws the entry.
    void InitNoIAPShop();
    /// Lays the egg, takes the price and closes the shop.
    void Buy();

    UnicornTypes kind = UnicornTypes::None;
    int price = 0;
    /// False for a kind that is shown, but comes by another road.
    bool canPurchase = true;
    bool owned = false;
    std::shared_ptr<Sprite> egg;
    std::shared_ptr<Sprite> grownUp;

    Ref<UiImage> picture;
    Ref<Node> priceButton;
    Ref<Text> priceField;
};

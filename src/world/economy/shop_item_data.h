#pragma once

#include "creatures/animal_data.h"
#include "engine/scene/component.h"

class LerpScale;
class Sprite;
class Text;
class UiImage;

/// One card of the egg shop: the kind's egg or, once the room has one, its adult.
class ShopItemData : public Component {
public:
    static void Describe(Type<ShopItemData>& type);

    /// What its buy button passes and its saved mark is named by: its kind's name.
    std::string Name() const { return NameOf(kind); }
    /// Sold, not bought yet, and of a kind that the room lacks.
    bool IsForSale() const;
    bool IsAffordable() const;
    /// Redraws the card.
    void InitNoIAPShop();
    /// Lays the egg, takes the price and closes the shop.
    void Buy();

    bool owned = false;
    std::shared_ptr<Sprite> egg;

private:
    void DrawPrice();
    void DrawPicture();

    UnicornTypes kind = UnicornTypes::None;
    int price = 0;
    /// False for a kind that is shown, but comes by another road.
    bool canPurchase = true;
    std::shared_ptr<Sprite> grownUp;

    Ref<UiImage> picture;
    /// Under the egg.
    Ref<Node> nest;
    // A card that is not sold has none of these.
    Ref<Node> priceButton;
    Ref<Text> priceField;
    Ref<LerpScale> pricePulse;
    /// The price's pill, which greys while the coins are too few, so that a child sees which eggs it can have.
    Ref<UiImage> pill;
    std::shared_ptr<Sprite> affordablePill;
    std::shared_ptr<Sprite> tooDearPill;
};

/*
 * Draws one card of the egg shop and carries out its purchase. What the card shows is worked out
 * on each redraw from its own owned flag, the animals in the room and the coins in the bar, so it
 * goes stale until InitNoIAPShop runs again. Buying changes the room, the saved data and the
 * coins, and closes the shop.
 */
#include "world/economy/shop_item_data.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "world/audio/sound_controller.h"
#include "world/coins/coins_bar.h"
#include "world/motion/lerp_scale.h"
#include "world/save/analytics_wrapper.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"
#include "world/world.h"

namespace {

constexpr float PULSE_SPEED = 2.8f;
constexpr float PULSE_GROWTH = 0.2f;
constexpr int PULSE_FOR_EVER = 0;
constexpr float NOT_SOLD_ALPHA = 0.5f;
constexpr float GROWN_UP_SIZE = 250;

}  // namespace

void ShopItemData::Describe(Type<ShopItemData>& type) {
    // The data calls this field "name", though the member is the kind.
    type.Field("name", &ShopItemData::kind)
        .Field("price", &ShopItemData::price)
        .Field("canPurchase", &ShopItemData::canPurchase)
        .Field("egg", &ShopItemData::egg)
        .Field("grownUp", &ShopItemData::grownUp)
        .Field("picture", &ShopItemData::picture)
        .Field("nest", &ShopItemData::nest)
        .Field("priceButton", &ShopItemData::priceButton)
        .Field("priceField", &ShopItemData::priceField)
        .Field("pricePulse", &ShopItemData::pricePulse)
        .Field("pill", &ShopItemData::pill)
        .Field("affordablePill", &ShopItemData::affordablePill)
        .Field("tooDearPill", &ShopItemData::tooDearPill)
        .Watch("owned", &ShopItemData::owned);
}

bool ShopItemData::IsForSale() const {
    // The room is asked as well as the flag, since an animal can be there without its card being
    // marked as owned.
    return canPurchase && !owned && !World::instance->AnimalExists(kind);
}

bool ShopItemData::IsAffordable() const {
    return World::coinsBar->value >= price;
}

void ShopItemData::InitNoIAPShop() {
    // A card that is not sold has no price button, text or pulse, so DrawPrice would follow empty
    // references.
    if (canPurchase) DrawPrice();
    DrawPicture();
}

void ShopItemData::DrawPrice() {
    priceButton->SetActive(IsForSale());
    priceField->text = std::to_string(price);
    if (pill) {
        const std::shared_ptr<Sprite>& look = IsAffordable() ? affordablePill : tooDearPill;
        // Without a sprite for the present state the pill keeps the one it has.
        if (look) pill->sprite = look;
    }
    if (IsAffordable()) {
        pricePulse->StartCustomLerp(LerpState::Lerp, PULSE_SPEED, PULSE_FOR_EVER, PULSE_GROWTH, 0);
    } else {
        pricePulse->EndLerp();
    }
}

void ShopItemData::DrawPicture() {
    const AnimalLifeTypes stage = World::instance->GetAnimalLifeType(kind);
    const bool isGrown = stage == AnimalLifeTypes::Adult;
    picture->sprite = isGrown ? grownUp : egg;
    // The picture fades only for a kind that is neither sold here nor present in the room at any
    // stage: an unsold kind that already lives there is drawn at full alpha.
    picture->color.a = canPurchase || stage != AnimalLifeTypes::Null ? 1 : NOT_SOLD_ALPHA;
    nest->SetActive(!isGrown);
    if (isGrown) picture->Owner().Require<UiRect>().SetSize(Vec2(GROWN_UP_SIZE));
}

void ShopItemData::Buy() {
    // The flag is checked and set before anything else, so a second call cannot take the price
    // twice. The price is not compared with the coins here: the caller must have asked
    // IsAffordable, as ShopController::Buy does.
    if (owned) return;
    owned = true;
    World::instance->SpawnBaby({kind});
    SavedData::SetInt(keys::LifeStage(Name()), static_cast<int>(AnimalLifeTypes::Egg));
    // RestorePurchases reads this 1 back into owned.
    SavedData::SetInt(keys::ShopOwned(Name()), 1);
    SoundController::instance->PlaySound(Sounds::Buy);
    World::coinsBar->RemoveCoins(price);
    World::instance->ShopClose();
    AnalyticsWrapper::TrackEventOnce(keys::event::PET_PURCHASED);
}

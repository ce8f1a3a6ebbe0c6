/*
 * Brings a gift box into the room, animates it, and pays out its reward on a tap. The kind in
 * giftData, which must be set before OnStart, chooses both the look and the reward. Each frame the
 * box eases towards full size and its multiplier swings gently. A tap gives the reward, drops the
 * gift from the world's records and destroys the box.
 */
#include "world/gifts/giftbox.h"

#include <numbers>

#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "engine/tween/tween.h"
#include "world/audio/sound_controller.h"
#include "world/decor/items_display.h"
#include "world/machines/machine.h"
#include "world/motion/scale_by_z.h"
#include "world/world.h"

namespace {

// The values are child indexes under the holder, so their order must match the order of the looks
// in the scene.
enum Look { COINS, FIRST_DECORATION, SECOND_DECORATION, MACHINE, CLOTHES_RACK };

constexpr float PULSE_SIZE = 0.08f;
constexpr float WOBBLE_SIZE = 0.15f;
constexpr float WOBBLE_SECONDS = 0.7f;

void Wobble(Node& unwrapped) {
    tween::PunchScale(unwrapped, WOBBLE_SIZE, WOBBLE_SECONDS);
}

void UnwrapDecoration(int level) {
    ItemsDisplay& decorations = *ItemsDisplay::instance;
    Node* item = decorations.GetDisplayItemByLevel(level);
    if (!item) return;
    // The level serves only to find the item. What is marked as owned is the index looked up from
    // that item, and this comes before DisplayItems so that the redraw can include it.
    decorations.SetItemOwnedByLevel(decorations.GetToyGiftIndexByItem(*item));
    decorations.DisplayItems();
    Wobble(*item);
}

}  // namespace

void Giftbox::Describe(Type<Giftbox>& type) {
    type.Field("scaleByZ", &Giftbox::scaleByZ)
        .Field("scaleSmoothTime", &Giftbox::scaleSmoothTime)
        .Watch("type", [](const Giftbox& box) { return box.giftData.Kind(); })
        .Watch("giftData", &Giftbox::giftData);
}

void Giftbox::OnCreate() {
    // The box starts at nothing, so that it is not seen at full size before OnFrame begins to grow
    // it.
    Owner().SetLocalScale(0);
    // The resting multiplier is kept, because each pulse is worked out from it and not from the
    // last frame's value, which would add up.
    if (scaleByZ) startZScale = scaleByZ->scaleMultiplier;
}

void Giftbox::OnStart() {
    // The holder moves to the look's middle, so that the box pulses and bursts from there.
    Node& holder = Owner().Child(0);
    Node& look = holder.Child(ChooseLook());
    // The offset passes from the look to the holder: a look at height 1 leaves the holder at 1 and
    // itself at 0. The holder must take the position before it is zeroed.
    holder.SetLocalPosition(look.LocalPosition());
    look.SetLocalPosition(Vec3(0));
    look.SetActive(true);
    Instantiate(World::instance->prefabStarExplode, Owner().Position());
}

int Giftbox::ChooseLook() const {
    switch (giftData.Kind()) {
        case GiftboxType::ItemLevel: return rng::Int(FIRST_DECORATION, SECOND_DECORATION + 1);
        case GiftboxType::MatchingMachine: return MACHINE;
        case GiftboxType::ClothesRack: return CLOTHES_RACK;
        // Coins and unknown numbers share this look, but GiveReward has no case for an unknown
        // one.
        default: return COINS;
    }
}

void Giftbox::OnFrame() {
    // SmoothDamp carries its speed from frame to frame in scaleVelocity, so that member must not
    // be reset while the box grows.
    scale = SmoothDamp(scale, 1, scaleVelocity, scaleSmoothTime, frame::Delta());
    Owner().SetLocalScale(scale);
    if (!scaleByZ) return;
    // One full swing for each unit of time. At time 0.25 the wave is -1 and the multiplier is the
    // resting one; at 0.75 the wave is 1 and the multiplier is 1.08 times that.
    const auto wave = static_cast<float>(std::sin((frame::Time() - 0.5) * 2 * std::numbers::pi));
    scaleByZ->scaleMultiplier = startZScale * (1 + PULSE_SIZE * (1 + wave) / 2);
}

void Giftbox::OnTouch(std::shared_ptr<QuovTouch>) {
    World& world = *World::instance;
    GiveReward();
    world.ForgetGift(Owner());
    SoundController::instance->PlaySound(Sounds::BoxOpen);
    // The holder was moved to the look's middle in OnStart, so the burst comes from there and not
    // from the box's own origin.
    Instantiate(world.prefabStarExplode, Owner().Child(0).Position());
    Owner().SetActive(false);
    Owner().Destroy();
}

void Giftbox::GiveReward() const {
    World& world = *World::instance;
    switch (giftData.Kind()) {
        case GiftboxType::Coins:
            SavedData::SetInt(keys::COIN_GIFT_ACTIVE, 0);
            world.CreatePopup(Popups::BonusCoins, nullptr, nullptr, giftData.coinAmount);
            break;
        case GiftboxType::ItemLevel: UnwrapDecoration(giftData.giftIndex); break;
        case GiftboxType::MatchingMachine:
            SavedData::SetInt(keys::MATCHING_MACHINE, 1);
            // The machine is placed first, because the wobble on the next line needs
            // world.machine.
            world.PlaceMatchingMachine(Owner().Position());
            Wobble(world.machine->Owner());
            break;
        case GiftboxType::ClothesRack: SavedData::SetInt(keys::CLOTHES_RACK_OWNED, 1); break;
    }
}

/*
 * Creates, saves, restores and removes gift boxes, and handles a few other unlocks. listGifts is
 * the saved record and each entry's `go` points to its box in the scene, so a record needs
 * ShowGift before its box can be used. New gifts and removals are written out at once with
 * SaveGifts, and ExtendRoom follows because gifts count towards the room's width.
 */
#include "engine/core/text.h"
#include "world/audio/sound_controller.h"
#include "world/camera/camera_movement.h"
#include "world/decor/items_display.h"
#include "world/gifts/giftbox.h"
#include "world/machines/machine.h"
#include "world/save/saveable.h"
#include "world/world.h"

namespace {

constexpr int DEFAULT_GIFT_COINS = 10;
constexpr int64_t COIN_GIFT_ABSENCE = 3600;
const Vec3 COIN_GIFT_PLACE = World::OnFloor(-7, -0.5f);
/// Between a new gift and the screen's edge, so that no scrolling arrow covers it.
constexpr float GIFT_VIEW_MARGIN = 2.5f;

/// Nearer to the viewer than what a gift belongs to, so that it is seen and touched first.
constexpr float IN_FRONT = 0.2f;
/// From what earned a reward, in x and z: before its face, for creatures face left, and clear of its thought bubble.
constexpr Vec2 BEFORE_EARNER{-1.8f, -0.4f};

Vec3 InFrontOf(const Node& decoration) {
    return decoration.Position() - Vec3(0, 0, IN_FRONT);
}

}  // namespace

void World::CreateGift(GiftboxType type, int coinAmount, std::optional<Vec3> rewardFor) {
    // The stored number is one higher than the level, so 3 means level 2, and a missing or zero
    // entry gives -1.
    int level = std::max(SavedData::GetInt(keys::TOY_GIFT_INDEX), 0) - 1;
    Vec3 pos = STAGE;
    if (type == GiftboxType::ItemLevel) {
        const Node* item = ItemsDisplay::instance->GetDisplayItemByLevel(level);
        if (!item) return;
        // From here on `level` holds the toy gift index, which is what the record keeps.
        level = ItemsDisplay::instance->GetToyGiftIndexByItem(*item);
        pos = InFrontOf(*item);
    } else if (type == GiftboxType::Coins) {
        SavedData::SetInt(keys::COIN_GIFT_ACTIVE, 1);
        pos = COIN_GIFT_PLACE;
    }
    // Item gifts stay in front of their item even when rewardFor is given. For an earner at x 3
    // and z 1, the box goes to x 1.2 and z 0.6.
    if (rewardFor && type != GiftboxType::ItemLevel) {
        pos = WithinHome(OnFloor(rewardFor->x + BEFORE_EARNER.x, rewardFor->z + BEFORE_EARNER.y));
    }
    // -1 stands for the default amount: ten for a coin gift and none for the others. The record
    // holds the amount in one byte, so callers should pass 0 to 255.
    if (coinAmount == -1) coinAmount = type == GiftboxType::Coins ? DEFAULT_GIFT_COINS : 0;

    listGifts.list.push_back({.x = pos.x,
                              .z = pos.z,
                              .type = static_cast<uint8_t>(type),
                              .coinAmount = static_cast<uint8_t>(coinAmount),
                              .giftIndex = static_cast<uint8_t>(level)});
    SaveGifts();
    // Taken only after push_back, which may move the records. ShowGift then fills in `go`, which
    // the view check below depends on.
    GiftData& record = listGifts.list.back();
    ShowGift(record, pos);
    if (!ObjectIsInCameraView(*record.go, GIFT_VIEW_MARGIN)) camMovement->FocusOn(pos.x);
    SoundController::instance->PlaySound(Sounds::GiftAppear);
}

// `go` is set before ExtendRoom is called, because the room calculation passes over gifts without
// a node.
void World::ShowGift(GiftData& record, Vec3 pos) {
    record.go = Instantiate(prefabGiftCoins, pos, gameParent.Get());
    record.go->Require<Giftbox>().giftData = record;
    ExtendRoom();
}

// Finds the record by the address of its node, so it needs the very node that ShowGift created.
// The room may become narrower afterwards.
void World::ForgetGift(const Node& box) {
    std::erase_if(listGifts.list, [&](const GiftData& record) { return record.go == &box; });
    SaveGifts();
    ExtendRoom();
}

void World::RestoreGifts() {
    const ItemsDisplay& decorations = *ItemsDisplay::instance;
    listGifts = GiftList::Load();
    for (GiftData& record : listGifts.list) {
        const Node* item = decorations.GetDisplayItemByLevel(record.giftIndex);
        const bool bringsItem = item && record.Kind() == GiftboxType::ItemLevel;
        if (bringsItem) record.giftIndex = static_cast<uint8_t>(decorations.GetToyGiftIndexByItem(*item));

        // An item gift, or one with an item and a saved x of 0, is placed in front of that item;
        // the others return to their saved spot on the floor.
        Vec3 pos = bringsItem || (item && record.x == 0) ? InFrontOf(*item) : OnFloor(record.x, record.z);
        if (pos.y > maxGiftY) pos = OnFloor(pos.x, GetZFromY(maxGiftY));
        ShowGift(record, WithinHome(pos));
        camMovement->FocusOn(pos.x);
    }
}

void World::TryCreateCoinRewardGift() {
    CheckIfGiftExists();
    const int64_t now = GetTime();
    // With no readable exit time, `now` is used, which counts as no absence, so no gift appears.
    // At now = 10000 an exit at 6400 earns one and an exit at 6401 does not.
    const int64_t lastExit = text::ToInt64(SavedData::GetString(keys::APP_EXIT_TIME)).value_or(now);
    if (lastExit > now - COIN_GIFT_ABSENCE || SavedData::GetInt(keys::COIN_GIFT_ACTIVE) == 1) return;
    CreateGift(GiftboxType::Coins);
    // Restarts the wait, so that the same absence is not rewarded again.
    SavedData::SetString(keys::APP_EXIT_TIME, std::to_string(now));
}

// The flag follows the list both ways: left set after a damaged list, it would stop the hourly gift for good.
void World::CheckIfGiftExists() {
    const auto holdsCoins = [](const GiftData& gift) { return gift.Kind() == GiftboxType::Coins; };
    SavedData::SetInt(keys::COIN_GIFT_ACTIVE, std::ranges::any_of(listGifts.list, holdsCoins));
}

void World::InitClothesRackGift() {
    SavedData::SetInt(keys::CLOTHES_RACK_UNLOCKED, 1);
}

// Does nothing once there is a machine, so the home holds one at most.
void World::PlaceMatchingMachine(Vec3 pos) {
    if (machine) return;
    Node& node = Instantiate(prefabMatchingMachine, pos, gameParent.Get());
    machine = node.Require<Machine>();
    node.Add<Saveable>().key = keys::MATCHING_MACHINE;
}

void World::UnlockAllToys() {
    ItemsDisplay& decorations = *ItemsDisplay::instance;
    for (int level = 0; level < decorations.Count(); ++level) decorations.SetItemOwnedByLevel(level);
    // Shown once after the whole loop, and before ExtendRoom, which measures the displayed items.
    decorations.DisplayItems();
    ExtendRoom();
}

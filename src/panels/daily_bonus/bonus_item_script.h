/*
 * Declares a day's cell whose look follows its ItemState. The panel supplies the state through
 * Show and SetState and gets control back through two callbacks, one at the claim and one after
 * the gift has landed.
 */
#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "panels/daily_bonus/bonus_rules.h"

namespace YUVEX::MODULE::DailyBonus {

/// One day of the daily bonus: its name and gift, claimed, claimable or waiting; a claimed gift flies from it, growing
/// to the size of the panel's gift spot.
class BonusItemScript : public Component {
public:
    static void Describe(Type<BonusItemScript>& type);

    Routine Show(const std::string& nameOfDayText, Color nameOfDayColor, std::shared_ptr<Sprite> itemIcon,
                 ItemState state, std::shared_ptr<Sprite> hBlockBg, std::shared_ptr<Sprite> hItemBg, Node& giftRoot,
                 std::function<void()> clickCallback, std::function<Routine()> onGiftFinishMove);
    void SetState(ItemState state);
    Routine SetGotState();
    void OnClick();
    Routine DoGotEffect();

    ItemState State() const { return mState; }
    // After DoGotEffect this picture is a child of the target root and no longer of the cell.
    UiImage& Item() const { return *item; }
    Node& ItemBg() const { return itemBg->Owner(); }

private:
    void OnCreate() override;
    void Breathe(Node& node);
    void Highlight();

    Ref<UiImage> blockBg;
    Ref<Node> blockBgGlow;
    Ref<UiImage> item;
    Ref<UiImage> itemBg;
    Ref<Node> lightBg;
    Ref<Node> mask;
    Ref<Text> nameOfDay;
    Ref<Node> rightMark;
    Ref<Node> giftFly;
    Ref<Node> giftDay;

    // The template's own sprites, put back once the day is claimed.
    std::shared_ptr<Sprite> blockBgSprite;
    std::shared_ptr<Sprite> itemBgSprite;
    std::shared_ptr<Sprite> hBlockBgSprite;
    std::shared_ptr<Sprite> hItemBgSprite;
    std::function<void()> mOnClickRightGift;
    // Awaited as the last step of DoGotEffect, so whoever waits for the flight also waits for
    // this.
    std::function<Routine()> mOnGiftFinishMove;
    ItemState mState = ItemState::Normal;
    Ref<Node> mTargetRoot;
    // True while the refusal shake runs; further taps are then ignored.
    bool isShaking = false;
};

}  // namespace YUVEX::MODULE::DailyBonus

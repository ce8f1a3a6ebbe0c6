/*
 * Animates one day's cell from its appearance to the moment its gift has landed elsewhere.
 * OnCreate shrinks and hides the parts, Show stores sprites, state and callbacks and grows the
 * cell, and OnClick acts on the state: a waiting day shakes, a claimable one reports the claim and
 * sends its picture to the target root. The claim callback may change this cell through SetState,
 * so the flight works from stored members and does not look at the state.
 */
#include "panels/daily_bonus/bonus_item_script.h"

#include "engine/ui/ui_rect.h"
#include "shell/i18n.h"

namespace YUVEX::MODULE::DailyBonus {

namespace {

constexpr float CELL_GROW_SECONDS = 0.35f;
constexpr float ITEM_GROW_SECONDS = 0.25f;
constexpr float BREATH_SCALE = 0.93f;
constexpr float BREATH_SECONDS = 1;
constexpr float LIGHT_TURN_SECONDS = 2;
constexpr float MARK_SECONDS = 0.25f;
constexpr float FIT_IN_CELL = 0.95f;
constexpr float FLIGHT_SECONDS = 0.7f;
constexpr Vec2 GIFT_SPOT{0, 35};
constexpr float LIGHT_SECONDS = 0.3f;
constexpr float SHAKE_SECONDS = 0.3f;
constexpr Shake REFUSAL_SHAKE{.strength = {0.3f, 0.3f, 0.3f}, .vibrations = 50, .randomness = 0};

}  // namespace

void BonusItemScript::Describe(Type<BonusItemScript>& type) {
    type.Field("blockBg", &BonusItemScript::blockBg)
        .Field("blockBgGlow", &BonusItemScript::blockBgGlow)
        .Field("item", &BonusItemScript::item)
        .Field("itemBg", &BonusItemScript::itemBg)
        .Field("lightBg", &BonusItemScript::lightBg)
        .Field("mask", &BonusItemScript::mask)
        .Field("nameOfDay", &BonusItemScript::nameOfDay)
        .Field("rightMark", &BonusItemScript::rightMark)
        .Field("giftFly", &BonusItemScript::giftFly)
        .Field("giftDay", &BonusItemScript::giftDay)
        .Watch("mState", &BonusItemScript::mState)
        .Action("OnClick", &BonusItemScript::OnClick);
}

void BonusItemScript::OnCreate() {
    Owner().SetLocalScale(0);
    rightMark->SetLocalScale(0);
    if (lightBg) lightBg->SetActive(false);
    mask->SetActive(false);
    item->Owner().SetActive(true);
    item->Owner().SetLocalScale(0);
    blockBgGlow->SetActive(false);
    giftFly->SetActive(false);
    giftDay->SetActive(false);
}

Routine BonusItemScript::Show(const std::string& nameOfDayText, Color nameOfDayColor, std::shared_ptr<Sprite> itemIcon,
                              ItemState state, std::shared_ptr<Sprite> hBlockBg, std::shared_ptr<Sprite> hItemBg,
                              Node& giftRoot, std::function<void()> clickCallback,
                              std::function<Routine()> onGiftFinishMove) {
    nameOfDay->style.font = I18N::Font(true);
    nameOfDay->text = nameOfDayText;
    nameOfDay->color = nameOfDayColor;
    item->sprite = std::move(itemIcon);
    // The picture takes 95% of its background, so a 200 by 200 cell gives 190 by 190. The cell
    // must have its final size by now.
    UiRect::Of(item->Owner()).SetSize(UiRect::Of(itemBg->Owner()).Size() * FIT_IN_CELL);
    mTargetRoot = Ref(giftRoot);
    mState = state;
    mOnClickRightGift = std::move(clickCallback);
    mOnGiftFinishMove = std::move(onGiftFinishMove);
    // The plain sprites are saved before Highlight replaces them; SetGotState puts them back.
    blockBgSprite = blockBg->sprite;
    itemBgSprite = itemBg->sprite;
    hBlockBgSprite = std::move(hBlockBg);
    hItemBgSprite = std::move(hItemBg);
    if (state == ItemState::PreGot) {
        blockBgGlow->SetActive(true);
        Highlight();
    }
    // Not awaited, so cell and picture grow together; the routine goes on after the picture's 0.25
    // s.
    tween::ScaleTo(Owner(), 1, CELL_GROW_SECONDS).WithEase(Ease::OutBack);
    co_await tween::ScaleTo(item->Owner(), 1, ITEM_GROW_SECONDS).WithEase(Ease::OutCubic);
    Breathe(item->Owner());
    if (state == ItemState::PreGot && lightBg) {
        lightBg->SetActive(true);
        // A full turn at constant speed ends at the angle where it began, so the endless repeat
        // shows no jump.
        tween::RotateBy(*lightBg, -360, LIGHT_TURN_SECONDS).WithEase(Ease::Linear).Forever();
    } else if (state == ItemState::Got) {
        co_await StartRoutine(SetGotState());
    }
}

void BonusItemScript::Highlight() {
    blockBg->sprite = hBlockBgSprite;
    itemBg->sprite = hItemBgSprite;
    giftDay->SetActive(true);
}

void BonusItemScript::Breathe(Node& node) {
    tween::ScaleTo(node, BREATH_SCALE, BREATH_SECONDS).WithEase(Ease::InOutSine).Forever(LoopMode::Yoyo);
}

// Moves a shown cell to a new state. Changing to Normal stores the state and leaves the look as it
// is.
void BonusItemScript::SetState(ItemState state) {
    mState = state;
    if (state == ItemState::Got) {
        giftDay->SetActive(false);
        StartRoutine(SetGotState());
    } else if (state == ItemState::PreGot) {
        Highlight();
        mask->SetActive(false);
        rightMark->SetLocalScale(0);
    }
}

// Undoes the highlight, then covers the cell and lets the check mark bounce in; the routine ends
// when the mark has its full size.
Routine BonusItemScript::SetGotState() {
    blockBg->sprite = blockBgSprite;
    itemBg->sprite = itemBgSprite;
    blockBgGlow->SetActive(false);
    mask->SetActive(true);
    co_await tween::ScaleTo(*rightMark, 1, MARK_SECONDS).WithEase(Ease::OutBounce);
}

void BonusItemScript::OnClick() {
    if (mState == ItemState::Normal) {
        // Tests and sets the flag in one step, so taps during the 0.3 s shake do not stack further
        // shakes.
        if (std::exchange(isShaking, true)) return;
        tween::ShakeScale(item->Owner(), REFUSAL_SHAKE, SHAKE_SECONDS)
            .WithEase(Ease::InOutBack)
            .OnComplete(*this, [this] { isShaking = false; });
    } else if (mState == ItemState::PreGot) {
        // The click does not change mState itself. The callback is expected to move the cell to
        // Got, after which a further tap falls into the last branch.
        if (mOnClickRightGift) mOnClickRightGift();
        if (lightBg) {
            tween::Kill(*lightBg);
            lightBg->SetActive(false);
        }
        StartRoutine(DoGotEffect());
        giftDay->SetActive(false);
    } else {
        giftDay->SetActive(false);
    }
}

Routine BonusItemScript::DoGotEffect() {
    UiImage* light = mTargetRoot->Get<UiImage>();
    // Made transparent now so that it can fade in behind the gift after the landing.
    if (light) light->color.a = 0;
    Node& gift = item->Owner();
    // Ends the endless breathing from Show before the picture moves; it starts afresh from scale 1
    // after the landing.
    tween::Kill(gift);
    gift.SetParent(mTargetRoot.Get());
    giftFly->SetActive(true);
    UiRect& rect = UiRect::Of(gift);
    // The size tween's callbacks hold their own copy of this Ref and so do not depend on the
    // routine's locals.
    const Ref<UiRect> kept(rect);
    // Runs beside the flight below and lasts the same 0.7 s, so the picture reaches its full size
    // as it lands.
    tween::To(
        gift, [kept] { return kept->Size(); }, [kept](Vec2 size) { kept->SetSize(size); },
        UiRect::Of(*mTargetRoot).Size(), FLIGHT_SECONDS)
        .WithEase(Ease::Linear);
    co_await tween::AnchorTo(rect, GIFT_SPOT, FLIGHT_SECONDS).WithEase(Ease::OutExpo);
    gift.SetLocalScale(1);
    Breathe(gift);
    giftFly->SetActive(false);
    if (light) {
        co_await tween::ColorTo(*light, Color{1, 1, 1, 1}, LIGHT_SECONDS);
        tween::ColorTo(*light, Color{0.7f, 0.7f, 0.7f, 0.7f}, 1).WithEase(Ease::InOutSine).Forever(LoopMode::Yoyo);
    }
    if (mOnGiftFinishMove) co_await StartRoutine(mOnGiftFinishMove());
}

}  // namespace YUVEX::MODULE::DailyBonus

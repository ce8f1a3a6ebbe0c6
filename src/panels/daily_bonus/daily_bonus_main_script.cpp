/*
 * Runs the daily bonus panel from its opening to its destruction. Begin chooses the row of days,
 * the gift box or an immediate close. A tap on the gift saves the claim and starts an animation,
 * after which a further gift is offered for a video, and the video-closed event leads to the next
 * day's gift or another round of the box. The mask is raised while these routines run, with a
 * per-frame watchdog to lift it. Closing goes through DoPanelClose, which hands the last gift to
 * the caller and destroys the panel.
 */
#include "panels/daily_bonus/daily_bonus_main_script.h"

#include "engine/assets/assets.h"
#include "engine/core/frame.h"
#include "engine/core/logs.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_rect.h"
#include "foundation/input/event_trigger_listener.h"
#include "shell/i18n.h"
#include "shell/native/qv_utils.h"

namespace YUVEX::MODULE::DailyBonus {

namespace {

// The time after which UpdateState lifts a mask that is still up.
constexpr float MASK_SECONDS = 5;
constexpr float QUARTER_SECOND = 0.25f;
constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_SECONDS = 0.3f;
constexpr float FADE_SECONDS = 0.5f;
constexpr float CLOSE_WAIT_SECONDS = 2.2f;
constexpr float BOX_GROW_SECONDS = 0.3f;
constexpr float BOX_SCALE = 0.8f;
constexpr float BOX_GIFT_SECONDS = 0.83f;
constexpr float BOX_AWAY_Y = -2000;
constexpr float BOX_OPEN_SECONDS = 0.6f;
constexpr float BOX_VIDEO_IDLE = 0.6f;
constexpr float BOX_FIRST_IDLE = 1.3f;
constexpr Vec3 GIFT_FINGER_OFFSET{0.3f, -0.4f, 0};
constexpr Color OFFER_COLOR{0.67f, 0.396f, 0.09f, 1};
constexpr Color WAITING_COLOR{0.286f, 0.286f, 0.286f, 1};
constexpr float BUTTON_SHAKE_SECONDS = 0.2f;
constexpr Shake BUTTON_SHAKE{.strength = {0.3f, 0.3f, 0.3f}, .vibrations = 50, .randomness = 90};

// The picture's rectangle takes the whole bound; the proportions of the sprite are not considered
// here.
void Fit(UiImage& gift, Vec2 bound) {
    UiRect::Of(gift.Owner()).SetSize(bound);
}

}  // namespace

void DailyBonusMainScript::Describe(Type<DailyBonusMainScript>& type) {
    type.Field("dayPanel", &DailyBonusMainScript::dayPanel)
        .Field("days", &DailyBonusMainScript::days)
        .Field("panelTitle", &DailyBonusMainScript::panelTitle)
        .Field("closeBtn", &DailyBonusMainScript::closeBtn)
        .Field("thanksBtn", &DailyBonusMainScript::thanksBtn)
        .Field("getMoreBtn", &DailyBonusMainScript::getMoreBtn)
        .Field("videoIcon", &DailyBonusMainScript::videoIcon)
        .Field("btnText", &DailyBonusMainScript::btnText)
        .Field("btnText1", &DailyBonusMainScript::btnText1)
        .Field("btnText2", &DailyBonusMainScript::btnText2)
        .Field("giftPanel", &DailyBonusMainScript::giftPanel)
        .Field("giftRoot", &DailyBonusMainScript::giftRoot)
        .Field("blockBg", &DailyBonusMainScript::blockBg)
        .Field("itemBg", &DailyBonusMainScript::itemBg)
        .Field("boxPanel", &DailyBonusMainScript::boxPanel)
        .Field("boxAnim", &DailyBonusMainScript::boxAnim)
        .Field("boxLid", &DailyBonusMainScript::boxLid)
        .Field("boxPanelTitle", &DailyBonusMainScript::boxPanelTitle)
        .Field("boxCloseBtn", &DailyBonusMainScript::boxCloseBtn)
        .Field("boxThanksBtn", &DailyBonusMainScript::boxThanksBtn)
        .Field("boxGetMoreBtn", &DailyBonusMainScript::boxGetMoreBtn)
        .Field("boxVideoIcon", &DailyBonusMainScript::boxVideoIcon)
        .Field("boxBtnText", &DailyBonusMainScript::boxBtnText)
        .Field("boxBtnText1", &DailyBonusMainScript::boxBtnText1)
        .Field("boxBtnText2", &DailyBonusMainScript::boxBtnText2)
        .Field("boxGiftRoot", &DailyBonusMainScript::boxGiftRoot)
        .Field("giftItem", &DailyBonusMainScript::giftItem)
        .Field("boxCoinText", &DailyBonusMainScript::boxCoinText)
        .Field("charRoot", &DailyBonusMainScript::charRoot)
        .Field("fingerHint", &DailyBonusMainScript::fingerHint)
        .Field("panelMask", &DailyBonusMainScript::panelMask)
        .Field("successParticle", &DailyBonusMainScript::successParticle)
        .Field("readySprite", &DailyBonusMainScript::readySprite)
        .Field("waitingSprite", &DailyBonusMainScript::waitingSprite)
        .Watch("mToOpenIndex", &DailyBonusMainScript::mToOpenIndex)
        .Watch("maskDuration", &DailyBonusMainScript::maskDuration)
        .Action("OnClickGiftBox", &DailyBonusMainScript::OnClickGiftBox);
}

int DailyBonusMainScript::BoxOpenIndex() const {
    // The index keeps growing while the icons repeat: with 3 icons, index 4 shows icon 1. An empty
    // list gives 0, which avoids a division by zero.
    return boxGiftIcons.empty() ? 0 : mToOpenIndex % static_cast<int>(boxGiftIcons.size());
}

Vec3 DailyBonusMainScript::FingerOffset() const {
    return isLandscape ? Vec3{2.4f, -0.2f, 0} : Vec3{1.0f, -0.2f, 0};
}

// Opening

void DailyBonusMainScript::OnStart() {
    StartRoutine(Begin());
}

Routine DailyBonusMainScript::Begin() {
    // Scale 0 keeps the video button out of sight until OnDayGiftFinishMove sets it to 1.
    getMoreBtn->Owner().SetLocalScale(0);
    SetMask(true);
    PlaySound(C::GetSoundName("AUDIO_COME_TOMORROW"));
    // DAYS - 2 is 3, so indices -1 to 3 still have a day to claim; with 4 stored, all five are
    // done and the box takes over.
    if (C::GotDayInx() <= C::DAYS - 2) {
        co_await StartRoutine(DoDaysPanel());
    } else if (!coinNums.empty()) {
        co_await StartRoutine(DoBoxPanel());
    } else {
        co_await StartRoutine(DoPanelClose());
    }
    SetMask(false);
    co_await NextFrame();
    // Subscribed after the opening has run, so a video that closes before then does not reach this
    // panel.
    QVUtils::OnGetFreeRewardVideoClose.Add(
        *this, [this](const std::string& key, int rewarded) { OnFreeRewardVideoClose(key, rewarded); });
    if (OnPanelOpen) OnPanelOpen();
}

void DailyBonusMainScript::OnDestroy() {
    // The handler captures this panel while the event is static, so it must be removed before the
    // panel goes.
    QVUtils::OnGetFreeRewardVideoClose.Remove(*this);
}

// Every frame: the video buttons' looks and the mask's watchdog.

void DailyBonusMainScript::OnFrame() {
    UpdateState(false);
}

void DailyBonusMainScript::UpdateState(bool) {
    // Polled while false; PlayVideo clears the flag, which starts the polling again.
    if (!isGetFreeRewardVideoReady) isGetFreeRewardVideoReady = QVUtils::IsGetFreeRewardVideoReady(false, "");
    if (getMoreBtn->Owner().IsActive()) UpdateGetBtnState(DayButton(), getBtnAnim);
    if (boxGetMoreBtn->Owner().IsActive()) UpdateGetBtnState(BoxButton(), boxGetBtnAnim);
    // The watchdog: while the mask is up, its time runs down by the frame's length, so a routine
    // that does not lower the mask cannot lock the panel for good.
    if (!panelMask->IsActiveSelf()) return;
    if (maskDuration <= 0) maskDuration = MASK_SECONDS;
    maskDuration -= frame::Delta();
    if (maskDuration <= 0) {
        maskDuration = MASK_SECONDS;
        SetMask(false);
    }
}

// Gives either video button its ready or waiting look. The pulse is paused while waiting, so a
// still button means that no video can be played yet.
void DailyBonusMainScript::UpdateGetBtnState(const VideoButton& look, Tween& pulse) {
    const bool ready = isGetFreeRewardVideoReady;
    look.btnText->text = ready ? "" : I18N::Get("CONNECTING");
    look.btnText1->text = ready ? I18N::Get("GET_FREE1") : "";
    look.btnText2->text = ready ? I18N::Get("GET_FREE2") : "";
    for (Text* label : {&*look.btnText, &*look.btnText1, &*look.btnText2}) label->style.font = I18N::Font(true);
    if (ready) {
        look.btnText1->color = OFFER_COLOR;
        look.btnText2->color = OFFER_COLOR;
        pulse.Resume();
    } else {
        look.btnText->color = WAITING_COLOR;
        pulse.Pause();
    }
    look.videoIcon->color = ready ? Color{1, 1, 1, 1} : Color{0.62f, 0.6f, 0.66f, 1};
    look.button->sprite = ready ? readySprite : waitingSprite;
}

// The buttons

void DailyBonusMainScript::SetPanelBtnActions(Node& closeButton, Node& thanksButton, Node& getMoreButton, bool isBox) {
    // Both buttons do the same: they shake and then start the closing of their panel.
    for (Node* once : {&closeButton, &thanksButton}) {
        PointerRelay& relay = YUVEX::MODULE::EventTriggerListener::Get(*once);
        relay.OnClick.Clear();
        relay.OnClick.Add(*this, [this, isBox](Node& button, const PointerEvent&) {
            // The button gives up its handler at the first tap, since another tap during the 0.2 s
            // shake would start the closing twice.
            YUVEX::MODULE::EventTriggerListener::Get(button).OnClick.Clear();
            tween::ShakeScale(button, BUTTON_SHAKE, BUTTON_SHAKE_SECONDS).OnComplete(*this, [this, isBox] {
                isBox ? HideBoxPanelBtns() : HideGiftPanelBtns();
            });
        });
    }
    PointerRelay& video = YUVEX::MODULE::EventTriggerListener::Get(getMoreButton);
    video.OnClick.Clear();
    // Unlike the two above, this handler stays, because the button serves one video after another;
    // the readiness flag holds back extra taps.
    video.OnClick.Add(*this, [this, isBox](Node&, const PointerEvent&) { PlayVideo(isBox); });
}

void DailyBonusMainScript::PlayVideo(bool isBox) {
    fingerHint->HideFinger();
    // A tap without a ready video does nothing but hide the finger.
    if (!isGetFreeRewardVideoReady) return;
    isGetFreeRewardVideoReady = false;
    // Stays up for the video; OnFreeRewardVideoClose lowers it again when there was no reward.
    SetMask(true);
    if (OnStartPlayGetFreeRewardVideo) OnStartPlayGetFreeRewardVideo(isBox ? 1 : 0);
    // The key comes back with the close event and tells there which of the two panels asked.
    QVUtils::PlayGetFreeRewardVideo(isBox ? mBoxGetFreeKey : mDayGetFreeKey, true);
}

// The day panel

Routine DailyBonusMainScript::DoDaysPanel() {
    dayPanel->Owner().SetActive(true);
    boxPanel->SetActive(false);
    panelTitle->text = C::PanelTitle();
    thanksBtn->text = C::BtnThanksText();
    for (Text* label : {&*panelTitle, &*thanksBtn}) label->style.font = C::GetFont();
    SetPanelBtnActions(*closeBtn, thanksBtn->Owner(), getMoreBtn->Owner(), false);
    for (Node* hidden : {&*giftPanel, &*closeBtn, &thanksBtn->Owner(), &getMoreBtn->Owner()}) hidden->SetActive(false);
    // The days fit their gifts to their cells, which the grid sizes only once it has laid them out.
    co_await NextFrame();
    for (int day = 0; day < static_cast<int>(days.size()); ++day) {
        const ItemState state = C::GetItemState(day);
        // At most one day can be PreGot, the one after the last claimed. If today's claim is
        // already saved, theDay is left unset here.
        if (state == ItemState::PreGot) theDay = days[day];
        // Started without waiting, so the cells appear a quarter second apart and overlap; five of
        // them take 1.25 s. There must be an icon for each cell, as at() throws past the end.
        days[day]->StartRoutine(days[day]->Show(
            C::GetNameOfDay(day), C::GetNameOfDayColor(day), itemIcons.at(day), state, blockBg, itemBg, *giftRoot,
            [this] { ClaimDay(); }, [this] { return OnDayGiftFinishMove(); }));
        co_await Seconds(QUARTER_SECOND);
    }
    if (theDay) {
        // This is the picture that DoPanelClose later passes to DoGiftToLoot.
        mTheGift = Ref(theDay->Item());
        fingerHint->SetFingerClickTarget(theDay->Item().Owner(), GIFT_FINGER_OFFSET);
    }
    co_await NextFrame();
}

// Called by the tapped cell before its gift takes off, so the claim is saved even if the animation
// never finishes.
void DailyBonusMainScript::ClaimDay() {
    SetMask(true);
    C::SetItemGot();
    // Reported after saving, so the index is that of the day just claimed: the first claim moves
    // it from -1 to 0 and reports 0.
    if (OnSaveGiftClaimed) OnSaveGiftClaimed(C::GotDayInx(), static_cast<int>(ClaimFrom::Day));
    RefreshDays();
    giftPanel->SetActive(true);
    PlaySound("bling1");
    fingerHint->HideFinger();
}

// Touches just the cells whose state has changed, so older check marks do not bounce again. After
// day 1 is claimed it turns Got, while day 2 stays Normal because today's date is already saved.
void DailyBonusMainScript::RefreshDays() {
    for (int day = 0; day < static_cast<int>(days.size()); ++day) {
        const ItemState state = C::GetItemState(day);
        if (state != days[day]->State()) days[day]->SetState(state);
    }
}

// Runs at the end of DoGotEffect, for the day's own gift as well as for one won by a video, so
// each landing offers a further video until the days run out.
Routine DailyBonusMainScript::OnDayGiftFinishMove() {
    PlaySound(C::GetSoundName("AUDIO_CHEERS_GIFT"));
    // With five cells, index 4 has no day after it to offer, so the panel closes by itself.
    if (C::GotDayInx() >= static_cast<int>(days.size()) - 1) {
        for (Node* hidden : {&*closeBtn, &thanksBtn->Owner(), &getMoreBtn->Owner()}) hidden->SetActive(false);
        co_await StartRoutine(DoPanelClose());
        co_return;
    }
    for (Node* shown : {&*closeBtn, &thanksBtn->Owner(), &getMoreBtn->Owner()}) shown->SetActive(true);
    Node& button = getMoreBtn->Owner();
    // The pulse swings between the present scale and 1.2, so the button has to be at 1 when it
    // starts; the kill ends the pulse of an earlier round.
    button.SetLocalScale(1);
    tween::Kill(button);
    getBtnAnim = tween::ScaleTo(button, PULSE_SCALE, PULSE_SECONDS).WithEase(Ease::Linear).Forever(LoopMode::Yoyo);
    closeBtn->SetLocalScale(0);
    // Applies the look at once and pauses the new pulse if no video is ready.
    UpdateState(true);
    thanksBtn->color.a = 0;
    fingerHint->SetFingerClickTarget(button, FingerOffset(), nullptr, [this] { return isGetFreeRewardVideoReady; });
    // For 2 s the video offer stands alone; then the thanks text fades in, and the close button
    // follows. With the flight and light before it, the mask stays up for about 3.5 s, so longer
    // waits here come close to MASK_SECONDS.
    co_await Seconds(2);
    co_await tween::FadeTo(*thanksBtn, 1, FADE_SECONDS);
    tween::ScaleTo(*closeBtn, 1, FADE_SECONDS).WithEase(Ease::OutBack);
    co_await NextFrame();
    SetMask(false);
}

bool DailyBonusMainScript::HasDayAfterClaimed() const {
    const int claimed = C::GotDayInx();
    // With five days, a claimed index of 3 still has day 4 to give, while 4 has none; -1 means
    // that nothing has been claimed yet.
    return claimed >= 0 && claimed + 1 < static_cast<int>(days.size());
}

// Puts the gift on show back into its own cell, then claims the next day and flies its gift to the
// same spot.
Routine DailyBonusMainScript::DoReclaimDayGift() {
    getMoreBtn->Owner().SetLocalScale(0);
    co_await tween::FadeTo(*thanksBtn, 0, 0.2f);
    co_await NextFrame();
    BonusItemScript& claimed = *days.at(C::GotDayInx());
    Node& picture = claimed.Item().Owner();
    if (!claimed.Item().sprite) {
        SetMask(false);
        co_return;
    }
    // The landed picture is still breathing, and that endless tween would keep overwriting the
    // scale set below.
    tween::Kill(picture);
    picture.SetParent(&claimed.ItemBg(), false);
    picture.SetLocalPosition({0, 0, 0});
    picture.SetLocalScale(1);
    UiRect::Of(picture).SetAnchoredPosition({0, 0});
    // The flight enlarged the picture to the size of giftRoot, so it is fitted to its cell again
    // with the same 95% as in Show.
    Fit(claimed.Item(), UiRect::Of(claimed.ItemBg()).Size() * 0.95f);
    // Must be looked up before SetItemGot moves the index: with 1 stored this is day 2, but after
    // saving the same expression would give day 3.
    BonusItemScript& next = *days.at(C::GotDayInx() + 1);
    C::SetItemGot();
    if (OnSaveGiftClaimed) OnSaveGiftClaimed(C::GotDayInx(), static_cast<int>(ClaimFrom::DayMore));
    // Before the flight, so that a fifth day that ends the panel hands the caller its own picture.
    mTheGift = Ref(next.Item());
    RefreshDays();
    // This wait includes OnDayGiftFinishMove, which either makes the next offer or closes the
    // panel.
    co_await next.StartRoutine(next.DoGotEffect());
    SetMask(false);
}

// The box panel

Routine DailyBonusMainScript::DoBoxPanel() {
    dayPanel->Owner().SetActive(true);
    for (Node* hidden : {&*giftPanel, &*closeBtn, &thanksBtn->Owner(), &getMoreBtn->Owner()}) hidden->SetActive(false);
    // The row of days goes, the box that they lead to with it; the box itself takes the board.
    for (const Ref<BonusItemScript>& day : days) day->Owner().SetActive(false);
    // Reads the first cell, so the list of days must not be empty.
    if (Node* row = days.front()->Owner().Parent()) row->SetActive(false);
    panelTitle->Owner().SetActive(false);
    boxPanelTitle->text = C::PanelTitle();
    boxThanksBtn->text = C::BtnThanksText();
    for (Text* label : {&*boxPanelTitle, &*boxThanksBtn}) label->style.font = C::GetFont();
    fingerHint->HideFinger();
    boxGiftRoot->SetActive(false);
    boxPanel->SetActive(true);
    boxAnim->SetActive(true);
    for (Node* hidden : {&*boxCloseBtn, &boxThanksBtn->Owner(), &boxGetMoreBtn->Owner()}) hidden->SetActive(false);
    boxAnim->SetLocalScale(0);
    co_await tween::ScaleTo(*boxAnim, BOX_SCALE, BOX_GROW_SECONDS).WithEase(Ease::OutBack);
    // Breathes between 0.8 and 0.832 without end; the id lets DoBoxClaimGift stop it.
    tween::ScaleTo(*boxAnim, BOX_SCALE * 1.04f, 0.7f)
        .WithEase(Ease::InOutSine)
        .Forever(LoopMode::Yoyo)
        .WithId("boxIdle");
    fingerHint->SetFingerClickTarget(*boxAnim, {0, 0, 0});
    co_await Seconds(2);
    SetPanelBtnActions(*boxCloseBtn, boxThanksBtn->Owner(), boxGetMoreBtn->Owner(), true);
}

void DailyBonusMainScript::OnClickGiftBox() {
    // The box opens once; taps while it opens and flies away pay nothing more.
    if (std::exchange(isBoxTapped, true)) return;
    if (OnSaveGiftClaimed) OnSaveGiftClaimed(mToOpenIndex, static_cast<int>(ClaimFrom::Box));
    PlaySound("Common_021");
    // Saves the date alone: the day index stays at 4, so the next claim leads to the box again.
    C::SaveClaimedDate();
    // Index 0 opens at once; at a later index the box is punched for 1.3 s first.
    StartRoutine(DoBoxClaimGift(mToOpenIndex != 0 ? BOX_FIRST_IDLE : 0));
}

// Plays one round of the box, after the tap and again after each rewarded video, so it first puts
// everything back to its starting look. t is how long the box is punched before the lid comes off;
// 0 skips that.
Routine DailyBonusMainScript::DoBoxClaimGift(float t) {
    SetMask(true);
    // The way out is active but invisible, transparent or at scale 0, until the end of the round.
    for (Text* faded : {&*boxThanksBtn}) faded->color.a = 0;
    boxThanksBtn->Owner().SetActive(true);
    boxCloseBtn->SetActive(true);
    boxCloseBtn->SetLocalScale(0);
    Node& button = boxGetMoreBtn->Owner();
    button.SetActive(true);
    button.SetLocalScale(1);
    tween::Kill(button);
    // The pulse exists before the look that pauses or resumes it.
    boxGetBtnAnim = tween::ScaleTo(button, PULSE_SCALE, PULSE_SECONDS).WithEase(Ease::Linear).Forever(LoopMode::Yoyo);
    UpdateState(true);
    boxGiftRoot->SetLocalScale(0);
    fingerHint->HideFinger();
    PlaySound("bling1");
    giftItem->Owner().SetActive(true);
    // Without icons the picture keeps the sprite it already has.
    if (!boxGiftIcons.empty()) giftItem->sprite = boxGiftIcons.at(BoxOpenIndex());
    // The gift spot of each template is sized for its screen.
    Fit(*giftItem, UiRect::Of(*boxGiftRoot).Size());
    // Amounts share the icons' index. With 4 icons and 2 amounts, index 3 gives 0, and the coin
    // text is hidden.
    const int amount = BoxOpenIndex() < static_cast<int>(coinNums.size()) ? coinNums.at(BoxOpenIndex()) : 0;
    boxCoinText->Owner().SetActive(amount >= 1);
    boxCoinText->text = "+ " + std::to_string(amount);
    boxCoinText->style.font = C::GetFont();
    boxGiftRoot->SetActive(true);
    // The idle tween has to end first, or it would go on changing the scale set below.
    tween::KillId("boxIdle");
    // After an earlier round the box lies at y -2000 with its lid shifted, turned and transparent.
    UiRect::Of(*boxAnim).SetAnchoredPosition({0, 0});
    boxAnim->SetLocalScale(BOX_SCALE);
    boxLid->SetLocalPosition({0, 0, 0});
    boxLid->SetLocalRotation({});
    if (UiImage* lid = boxLid->Get<UiImage>()) lid->color.a = 1;
    if (t != 0) {
        tween::PunchScale(*boxAnim, 0.1f, t);
        co_await Seconds(t);
    }
    tween::LocalMoveBy(*boxLid, {60, 220, 0}, BOX_OPEN_SECONDS).WithEase(Ease::OutQuad);
    tween::RotateBy(*boxLid, -40, BOX_OPEN_SECONDS);
    // The lid has vanished after 0.8 s, just before the gift reaches full size at 0.83 s.
    if (UiImage* lid = boxLid->Get<UiImage>()) tween::FadeTo(*lid, 0, BOX_OPEN_SECONDS).WithDelay(0.2f);
    co_await tween::ScaleTo(*boxGiftRoot, 1, BOX_GIFT_SECONDS).WithEase(Ease::OutBack);
    SetMask(false);
    // From here on, closing hands over this picture as the gift.
    mTheGift = giftItem;
    tween::ScaleTo(giftItem->Owner(), 0.93f, 1).WithEase(Ease::InOutSine).Forever(LoopMode::Yoyo);
    co_await tween::AnchorYTo(UiRect::Of(*boxAnim), BOX_AWAY_Y, FADE_SECONDS).WithEase(Ease::InBack).WithDelay(0.2f);
    PlaySound(C::GetSoundName("AUDIO_CHEERS_BOX"));
    // Runs beside the awaited fade; both wait 0.4 s and take 0.5 s, so the ways out are complete
    // after 0.9 s.
    tween::ScaleTo(*boxCloseBtn, 1, FADE_SECONDS).WithEase(Ease::OutBack).WithDelay(0.4f);
    co_await tween::FadeTo(*boxThanksBtn, 1, FADE_SECONDS).WithDelay(0.4f);
    fingerHint->SetFingerClickTarget(button, FingerOffset(), nullptr, [this] { return isGetFreeRewardVideoReady; });
}

// Videos

void DailyBonusMainScript::OnFreeRewardVideoClose(const std::string& getFreeLockKey, int) {
    const bool unlocked = QVUtils::IsGetFreeUnlocked(getFreeLockKey);
    // Both callbacks hear of the video's end, rewarded or not, before a further gift is claimed,
    // so the index passed below is still the old one.
    if (OnVideoPlayed) OnVideoPlayed(unlocked ? 1 : 0);
    if (OnVideoPlayedCallback) {
        const bool isDay = getFreeLockKey == mDayGetFreeKey;
        OnVideoPlayedCallback(static_cast<int>(isDay ? ClaimFrom::DayMore : ClaimFrom::BoxMore),
                              isDay ? C::GotDayInx() : mToOpenIndex, unlocked);
    }
    // No reward means no new gift routine, so the mask that PlayVideo raised is lowered here.
    if (!unlocked) return SetMask(false);
    // A box video can pay at any time, a day video just while a day is left to give.
    const bool pays = getFreeLockKey == mBoxGetFreeKey || (getFreeLockKey == mDayGetFreeKey && HasDayAfterClaimed());
    // Once paid, the same video's further closes pay nothing.
    if (pays) QVUtils::SetGetFreeUnlocked(getFreeLockKey, false);
    SetMask(true);
    fingerHint->HideFinger();
    if (!pays) return;
    if (getFreeLockKey == mDayGetFreeKey) {
        StartRoutine(DoReclaimDayGift());
    } else {
        // Advanced before saving and animating, so that both use the new gift. With 3 icons, index
        // 2 becomes 3 and the box shows icon 0 again.
        ++mToOpenIndex;
        if (OnSaveGiftClaimed) OnSaveGiftClaimed(mToOpenIndex, static_cast<int>(ClaimFrom::BoxMore));
        StartRoutine(DoBoxClaimGift(BOX_VIDEO_IDLE));
    }
}

// Closing

void DailyBonusMainScript::FadeOut(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) {
        // Clicks are dropped before the fade, so a button that is still half visible no longer
        // reacts.
        YUVEX::MODULE::EventTriggerListener::Get(*node).OnClick.Clear();
        if (auto* image = node->Get<UiImage>()) tween::FadeTo(*image, 0, FADE_SECONDS);
        if (auto* text = node->Get<Text>()) tween::FadeTo(*text, 0, FADE_SECONDS);
        for (Text* label : node->GetAllInChildren<Text>()) tween::FadeTo(*label, 0, FADE_SECONDS);
    }
}

void DailyBonusMainScript::HideGiftPanelBtns() {
    fingerHint->HideFinger();
    FadeOut({&*closeBtn, &thanksBtn->Owner(), &getMoreBtn->Owner(), &*giftRoot});
    // Starts together with the fades above: they take 0.5 s, well within the time that
    // DoPanelClose waits before it destroys the panel.
    StartRoutine(DoPanelClose());
}

void DailyBonusMainScript::HideBoxPanelBtns() {
    fingerHint->HideFinger();
    FadeOut({&*boxCloseBtn, &boxThanksBtn->Owner(), &boxGetMoreBtn->Owner(), &boxPanelTitle->Owner(), &*boxGiftRoot});
    StartRoutine(DoPanelClose());
}

Routine DailyBonusMainScript::DoPanelClose() {
    SetMask(true);
    PlaySound("bling2");
    successParticle->SetActive(true);
    if (OnHideCharacter) OnHideCharacter();
    co_await tween::FadeTo(*dayPanel, 0, FADE_SECONDS);
    co_await Seconds(CLOSE_WAIT_SECONDS);
    dayPanel->Owner().SetActive(false);
    // Must come before Destroy, while the picture still exists for the caller to use.
    if (DoGiftToLoot && mTheGift) DoGiftToLoot(*mTheGift);
    fingerHint->HideFinger();
    if (OnDailyPanelClose) OnDailyPanelClose();
    Owner().Destroy();
}

// One speaker serves voices and effects, added on first use. A sound asked for while another plays
// is dropped, so an effect can go unheard behind a voice clip.
void DailyBonusMainScript::PlaySound(const std::string& clipName) {
    AudioSource& speaker = Owner().GetOrAdd<AudioSource>();
    const auto clip = assets::Load<AudioClip>("Sounds/" + clipName);
    if (!clip || speaker.IsPlaying()) return;
    speaker.clip = clip;
    speaker.Play();
}

}  // namespace YUVEX::MODULE::DailyBonus

namespace DailyBonusManager {

using YUVEX::MODULE::DailyBonus::C;
using YUVEX::MODULE::DailyBonus::DailyBonusMainScript;

// Creates the panel when a claim is due and otherwise returns null, which callers must expect.
// Begin reads the coin amounts and DoDaysPanel the icons, so they are filled in here before the
// panel is handed out.
DailyBonusMainScript* Show(std::vector<std::shared_ptr<Sprite>> itemIcons,
                           std::vector<std::shared_ptr<Sprite>> boxGiftIcons, std::vector<int> coins,
                           std::function<void(Node&)> charCallback, std::function<void(int, int)> onSaveGiftClaimed,
                           bool isLandscape, std::function<void()> onDailyPanelClose) {
    if (!C::IsShouldClaimed(coins)) {
        logs::Info("daily gift NOT ready for claim !");
        return nullptr;
    }
    Node& root = Instantiate(assets::Load<Template>(isLandscape ? "panels/daily_bonus_l" : "panels/daily_bonus_p"));
    auto& panel = root.Require<DailyBonusMainScript>();
    panel.isLandscape = isLandscape;
    panel.itemIcons = std::move(itemIcons);
    panel.boxGiftIcons = std::move(boxGiftIcons);
    panel.OnDailyPanelClose = std::move(onDailyPanelClose);
    panel.OnSaveGiftClaimed = std::move(onSaveGiftClaimed);
    panel.coinNums = std::move(coins);
    if (charCallback) charCallback(panel.CharRoot());
    return &panel;
}

}  // namespace DailyBonusManager

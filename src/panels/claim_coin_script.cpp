/*
 * Offers coins in return for watching a video. Show fills in the texts and starts the opening,
 * while Begin wires the decline button, starts the pulse and subscribes to the video-closed event.
 * Frame updates ask whether a video is ready and restyle the claim button to match. A click uses
 * up that readiness and requests the video, and the close event then passes 1 or 0 to the caller's
 * callback.
 */
#include "panels/claim_coin_script.h"

#include "foundation/input/event_trigger_listener.h"
#include "shell/i18n.h"
#include "shell/native/qv_utils.h"

namespace {

constexpr Vec3 PLACE{0, 20, 0};
constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_SECONDS = 0.3f;
constexpr float DECLINE_DELAY = 2;
constexpr float DECLINE_GROW_SECONDS = 0.3f;
constexpr float DECLINE_SHAKE_SECONDS = 0.3f;
constexpr Shake DECLINE_SHAKE{.strength = {1.1f, 1.1f, 1.1f}, .vibrations = 2, .randomness = 0};
constexpr Color OFFER_COLOR{0.67f, 0.396f, 0.09f, 1};
constexpr Color WAITING_COLOR{0.286f, 0.286f, 0.286f, 1};
/// The video icon while no video can play.
constexpr Color GREYED{0.62f, 0.6f, 0.66f, 1};

}  // namespace

void ClaimCoinScript::Describe(Type<ClaimCoinScript>& type) {
    type.Base<BasePanel>()
        .Field("getBtn", &ClaimCoinScript::getBtn)
        .Field("btnText", &ClaimCoinScript::btnText)
        .Field("btnText1", &ClaimCoinScript::btnText1)
        .Field("btnText2", &ClaimCoinScript::btnText2)
        .Field("countText", &ClaimCoinScript::countText)
        .Field("coinText", &ClaimCoinScript::coinText)
        .Field("closeTextBtn", &ClaimCoinScript::closeTextBtn)
        .Field("videoIcon", &ClaimCoinScript::videoIcon)
        .Field("coinIcon", &ClaimCoinScript::coinIcon)
        .Field("readySprite", &ClaimCoinScript::readySprite)
        .Field("waitingSprite", &ClaimCoinScript::waitingSprite)
        .Watch("isGetFreeRewardVideoReady", &ClaimCoinScript::isGetFreeRewardVideoReady)
        .Action("OnClickGet", &ClaimCoinScript::OnClickGet);
}

void ClaimCoinScript::Show(std::shared_ptr<Sprite> coinTex, std::function<void(int)> onVideoPlayedCallback, int count,
                           Ref<Node> tran) {
    // Kept so that declining shrinks the panel back into the node it grew from.
    mOrigin = tran;
    // Starts with the waiting look, since readiness is first asked for in OnFrame.
    SetBtnText(false);
    if (coinTex) coinIcon->sprite = std::move(coinTex);
    OnVideoPlayed = std::move(onVideoPlayedCallback);
    coinText->text = I18N::Get("WANT_MORE_COINS");
    coinText->style.font = I18N::Font(true);
    countText->text = "+" + std::to_string(count);
    StartRoutine(Open(tran));
}

Routine ClaimCoinScript::Begin() {
    // Hidden until OnOpenReady, so the offer cannot be taken while the panel is still growing.
    getBtn->SetActive(false);
    PointerRelay& decline = YUVEX::MODULE::EventTriggerListener::Get(*closeTextBtn);
    decline.OnClick.Clear();
    decline.OnClick.Add(*this, [this](Node& button, const PointerEvent&) {
        tween::Kill(button);
        tween::ShakeScale(button, DECLINE_SHAKE, DECLINE_SHAKE_SECONDS);
        StartRoutine(Close(mOrigin));
    });
    Text& declineText = closeTextBtn->Require<Text>();
    declineText.text = I18N::Get("NO_THANKS");
    declineText.style.font = I18N::Font(true);
    closeTextBtn->SetLocalScale(0);
    // The way out comes late: growth starts after 2 s and takes 0.3 s, so the text has its full
    // size at 2.3 s.
    tween::ScaleTo(*closeTextBtn, 1, DECLINE_GROW_SECONDS).WithEase(Ease::OutBack).WithDelay(DECLINE_DELAY);
    // The handle is kept because UpdateGetBtnState pauses and resumes this endless pulse.
    getBtnAnim = tween::ScaleTo(*getBtn, PULSE_SCALE, PULSE_SECONDS).WithEase(Ease::Linear).Forever(LoopMode::Yoyo);
    QVUtils::OnGetFreeRewardVideoClose.Add(
        *this, [this](const std::string& key, int rewarded) { OnFreeRewardVideoClose(key, rewarded); });
    // The base's set-up still has to run, as it wires closeBtn when the template has one.
    co_await StartRoutine(BasePanel::Begin());
}

void ClaimCoinScript::OnOpenReady() {
    getBtn->SetActive(true);
}

void ClaimCoinScript::OnFrame() {
    // Once true, the flag stays and the query stops until OnClickGet clears it.
    if (!isGetFreeRewardVideoReady) isGetFreeRewardVideoReady = QVUtils::IsGetFreeRewardVideoReady(false, "");
    UpdateGetBtnState(isGetFreeRewardVideoReady);
}

void ClaimCoinScript::SetBtnText(bool isNetworkOK) {
    // Three labels share the button: one for the waiting text and two for the parts of the offer.
    // Those not in use are emptied, not hidden.
    btnText->text = isNetworkOK ? "" : I18N::Get("CONNECTING");
    btnText1->text = isNetworkOK ? I18N::Get("GET_FREE1") : "";
    btnText2->text = isNetworkOK ? I18N::Get("GET_FREE2") : "";
    for (Text* label : {&*btnText, &*btnText1, &*btnText2}) label->style.font = I18N::Font(true);
    if (isNetworkOK) {
        btnText1->color = OFFER_COLOR;
        btnText2->color = btnText1->color;
    } else {
        btnText->color = WAITING_COLOR;
    }
}

void ClaimCoinScript::UpdateGetBtnState(bool isNetworkOK) {
    SetBtnText(isNetworkOK);
    videoIcon->color = isNetworkOK ? Color{1, 1, 1, 1} : GREYED;
    if (isNetworkOK) {
        getBtnAnim.Resume();
    } else {
        getBtnAnim.Pause();
    }
    getBtn->Require<UiImage>().sprite = isNetworkOK ? readySprite : waitingSprite;
}

void ClaimCoinScript::OnClickGet() {
    if (!isGetFreeRewardVideoReady) return;
    // Cleared before the video is requested, so a second tap does nothing until a later frame
    // finds a video ready again.
    isGetFreeRewardVideoReady = false;
    if (OnStartPlayGetFreeRewardVideo) OnStartPlayGetFreeRewardVideo();
    QVUtils::PlayGetFreeRewardVideo(mClaimCoin, true);
}

void ClaimCoinScript::OnFreeRewardVideoClose(const std::string& getFreeLockKey, int) {
    // The unlock state stored for the key decides the result; the event's own second argument is
    // not used.
    if (OnVideoPlayed) OnVideoPlayed(QVUtils::IsGetFreeUnlocked(getFreeLockKey) ? 1 : 0);
}

void ClaimCoinScript::OnDestroy() {
    // The event is static while the handler captures this panel, so the handler must go when the
    // panel does.
    QVUtils::OnGetFreeRewardVideoClose.Remove(*this);
}

namespace ClaimCoinManager {

ClaimCoinScript& Show(bool isLandscape, std::shared_ptr<Sprite> coinTex, int coinCount,
                      std::function<void(int)> onVideoPlayed, Canvas* renderCanvas, Ref<Node> tran) {
    auto& panel =
        panels::Create<ClaimCoinScript>("claim_coin_" + panels::Orientation(isLandscape), renderCanvas, PLACE);
    panel.Show(std::move(coinTex), std::move(onVideoPlayed), coinCount, tran);
    return panel;
}

}  // namespace ClaimCoinManager

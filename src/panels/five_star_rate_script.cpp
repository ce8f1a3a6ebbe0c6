/*
 * Runs a rating card from its appearance to its reward. The host's answer decides whether the card
 * appears, and it is asked for again at each tap and each return to the game. A tap stores the
 * time and opens the store page; the return handler measures the absence from that time and pays.
 * Two flags hold back taps until the card has grown and closing until the countdown ends.
 */
#include "panels/five_star_rate_script.h"

#include "engine/core/logs.h"
#include "engine/core/prefs.h"
#include "engine/core/value.h"
#include "engine/core/wallclock.h"
#include "engine/tween/tween.h"
#include "shell/i18n.h"
#include "shell/native/qv_utils.h"
#include "shell/qv_application.h"

namespace {

constexpr int ASK_REWARD = 148;
constexpr float GROW_SECONDS = 0.3f;
constexpr float CLOSE_BUTTON_SECONDS = 0.5f;
constexpr int DEFAULT_COUNTDOWN = 5;

}  // namespace

namespace YUVEX::MODULE::FiveStarsRate {

std::optional<RewardModel> RewardModel::Read(std::string_view json) {
    try {
        const Value record = Value::FromJson(json);
        if (!record.IsMap()) return std::nullopt;
        RewardModel model;
        // A missing key keeps its default, so a record without this one never shows the card.
        if (const Value* shown = record.Find("ifButtShow")) model.ifButtShow = shown->AsBool();
        if (const Value* countdown = record.Find("buttCloseCountdown")) model.buttCloseCountdown = countdown->AsInt();
        return model;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace YUVEX::MODULE::FiveStarsRate

void FiveStarRateScript::Describe(Type<FiveStarRateScript>& type) {
    type.Field("closeBtn", &FiveStarRateScript::closeBtn)
        .Field("url", &FiveStarRateScript::url)
        .Watch("isTappable", &FiveStarRateScript::isTappable)
        .Watch("isClosable", &FiveStarRateScript::isClosable)
        .Action("OnClick", &FiveStarRateScript::OnClick)
        .Action("OnClose", &FiveStarRateScript::OnClose);
}

bool FiveStarRateScript::IsShowRate() {
    // Once paid, the host is no longer asked.
    if (prefs::GetInt(RATE_KEY) == 1) return false;
    data = YUVEX::MODULE::FiveStarsRate::RewardModel::Read(QVUtils::CallAction_Retstr(ASK_REWARD).value_or(""));
    return data && data->ifButtShow;
}

void FiveStarRateScript::OnStart() {
    StartRoutine(Appear());
}

Routine FiveStarRateScript::Appear() {
    Owner().SetLocalScale(0);
    closeBtn->SetLocalScale(0);
    if (!IsShowRate()) {
        Owner().Destroy();
        co_return;
    }
    QVApplication::WhenBack(*this, [this] { OnWillEnterForeground(); });
    co_await tween::ScaleTo(Owner(), 1, GROW_SECONDS).WithEase(Ease::OutBack);
    isTappable = true;
    // A return during the growth replaces `data` and may leave none, hence the fallback.
    co_await Seconds(static_cast<float>(data ? data->buttCloseCountdown : DEFAULT_COUNTDOWN));
    isClosable = true;
    tween::ScaleTo(*closeBtn, 1, CLOSE_BUTTON_SECONDS).WithEase(Ease::OutBack);
}

void FiveStarRateScript::OnClick() {
    if (!isTappable) return;
    if (!QVUtils::IsNetworkAvailable()) return QVUtils::ShowMessageBox(I18N::Get("CHECK_NETWORK"));
    if (!IsShowRate()) return;
    // Saved before the page opens, as the return handler counts from it.
    prefs::SetString(RATE_TIME_KEY, wallclock::ToText(wallclock::Now()));
    QVUtils::OpenURL(url, false);
}

void FiveStarRateScript::OnClose() {
    if (!isClosable) return;
    // Clearing both stops a second close or a store visit while the card shrinks.
    isClosable = isTappable = false;
    tween::ScaleTo(Owner(), 0, GROW_SECONDS).OnComplete(*this, [this] { Owner().Destroy(); });
}

void FiveStarRateScript::OnWillEnterForeground() {
    if (!IsShowRate()) return;
    const std::optional<double> opened = wallclock::FromText(prefs::GetString(RATE_TIME_KEY));
    // Exactly five seconds is too short: opened at 100, a return at 105 pays nothing, one at 106
    // pays.
    if (!opened || wallclock::Now() - *opened <= REWARD_TIME) return;
    // Set before the callback, so every later check fails and the reward cannot repeat.
    prefs::SetInt(RATE_KEY, 1);
    if (OnFinishRate) OnFinishRate();
    logs::Info("===> Reward 5 star rate");
}

/*
 * Takes a typed code, checks its form locally, sends it to the redeem server and acts on the
 * answer. A tap on submit runs OnClickSubmit, then Submit as a routine, then HandleReply, which
 * ends in ShowCongrats or Refuse. isSending blocks a second request while one is running, and the
 * mask set before the request is lifted afterwards unless the congratulation is showing. The
 * manager keeps the open panel in openPanel, so that a second Show returns it instead of creating
 * another.
 */
#include "panels/redeem_code_script.h"

#include <regex>

#include "engine/assets/assets.h"
#include "engine/core/logs.h"
#include "engine/core/text.h"
#include "engine/core/value.h"
#include "engine/net/http_fetch.h"
#include "engine/tween/tween.h"
#include "foundation/input/event_trigger_listener.h"
#include "foundation/settings/setting_reader.h"
#include "shell/i18n.h"
#include "shell/native/qv_utils.h"

namespace {

constexpr size_t CODE_LENGTH = 6;
/// How many of a code's digits the log shows.
constexpr size_t SHOWN_DIGITS = 2;
constexpr int HANDLED = 200;
constexpr float CONGRATS_SECONDS = 0.3f;
constexpr float CONGRATS_STAY_SECONDS = 3;
constexpr float SHAKE_SECONDS = 0.2f;
constexpr Shake WRONG_SHAKE{.strength = {0.3f, 0.3f, 0.3f}, .vibrations = 5, .randomness = 0};
constexpr Color GREYED_LABEL{0.3f, 0.3f, 0.3f, 1};
constexpr Color READY_LABEL{0.619f, 0.38f, 0, 1};
/// The title's two lines sit close; Chinese letters fill the whole height of a line, so they need a little more.
constexpr float TITLE_LINE_SPACING = 0.75f;
constexpr float CHINESE_TITLE_LINE_SPACING = 0.92f;

Ref<Node> openPanel;

std::string Trimmed(const std::string& text) {
    return std::string(text::Trim(text));
}

}  // namespace

void RedeemCodeScript::Describe(Type<RedeemCodeScript>& type) {
    type.Base<BasePanel>()
        .Field("submitBtn", &RedeemCodeScript::submitBtn)
        .Field("inputBar", &RedeemCodeScript::inputBar)
        .Field("titleText", &RedeemCodeScript::titleText)
        .Field("btnText", &RedeemCodeScript::btnText)
        .Field("enableSprite", &RedeemCodeScript::enableSprite)
        .Field("disableSprite", &RedeemCodeScript::disableSprite)
        .Field("congratImg", &RedeemCodeScript::congratImg)
        .Field("congratContainer", &RedeemCodeScript::congratContainer)
        .Watch("isSending", &RedeemCodeScript::isSending)
        .Action("OnClickSubmit", &RedeemCodeScript::OnClickSubmit);
}

Routine RedeemCodeScript::Begin() {
    titleText->text = I18N::Get("ENTER_CODE_CLAIM_REWARD");
    titleText->style.lineSpacing = I18N::isChinese() ? CHINESE_TITLE_LINE_SPACING : TITLE_LINE_SPACING;
    btnText->text = I18N::Get("REDEEM");
    btnText->style.font = I18N::Font(true);
    inputBar->SetText("");
    if (auto* prompt = inputBar->Owner().Find("~Placeholder"); prompt && prompt->Get<Text>())
        prompt->Require<Text>().text = I18N::Get("TAP_ENTER");
    inputBar->changed.Add(*this, [this](const std::string& code) { OnInputValueChanged(code); });
    // Called by hand so that the button starts out grey, before anything is typed.
    OnInputValueChanged("");
    co_await StartRoutine(BasePanel::Begin());
}

void RedeemCodeScript::OnInputValueChanged(const std::string& code) {
    // Looks at the length alone and changes only the button's look; ValidateCode makes the real
    // decision on submit.
    const bool complete = code.size() == CODE_LENGTH;
    UiImage& button = submitBtn->Require<UiImage>();
    // The grey is in the incomplete picture itself: halving its colours as well would make it all but black.
    button.sprite = complete ? enableSprite : disableSprite;
    btnText->color = complete ? READY_LABEL : GREYED_LABEL;
}

bool RedeemCodeScript::ValidateCode() const {
    static const std::regex DIGITS("^[0-9]+$");
    const std::string code = Trimmed(inputBar->GetText());
    // Spaces around the code are forgiven, so " 123456 " passes, while "12345a" fails on the
    // pattern.
    return code.size() == CODE_LENGTH && std::regex_match(code, DIGITS);
}

void RedeemCodeScript::OnClickSubmit() {
    if (isSending || IsClosing()) return;
    PlaySound("button");
    if (!ValidateCode()) return QVUtils::ShowMessageBox(I18N::Get("WRONG_CODE"));
    // This mask state lasts through the request; Submit resets it at its end.
    ChangeMask(true, true);
    StartRoutine(Submit());
}

std::string RedeemCodeScript::MaskCode(std::string_view code) {
    // "123456" becomes "****56". A code of two characters or fewer is hidden entirely, as its tail
    // would be all of it.
    const size_t hidden = code.size() > SHOWN_DIGITS ? code.size() - SHOWN_DIGITS : code.size();
    return std::string(hidden, '*') + std::string(code.substr(hidden));
}

std::string RedeemCodeScript::RequestBody() const {
    return Value(Value::Map{{"deviceId", QVUtils::GetDeviceUID()},
                            {"bundleId", QVUtils::GetAppBundleID()},
                            {"channel", QVUtils::GetChannelName()},
                            {"code", Trimmed(inputBar->GetText())}})
        .ToJson();
}

Routine RedeemCodeScript::Submit() {
    isSending = true;
    const std::string server = SettingReader::AssetObject()->RedeemServer;
    const std::string body = RequestBody();
    // The code is as good as the reward it brings, so the log never holds it whole.
    logs::Info("===>\n{}", text::Replace(body, Trimmed(inputBar->GetText()), MaskCode(Trimmed(inputBar->GetText()))));
    if (server.empty()) {
        // Does not return early: the lines at the end must still clear isSending and reset the
        // mask.
        logs::Warning("There is no redeem server to ask");
    } else {
        const std::string url = server + REDEEM_PATH;
        HttpFetch fetch(
            HttpRequest{.url = url, .body = body, .headers = {{"Content-Type", "application/json;charset=utf-8"}}});
        co_await fetch;
        const HttpResponse& response = fetch.Response();
        if (!response.Succeeded()) {
            // A failed request is only logged; onRedeemUsed is not called, and the player can
            // submit again.
            logs::Error("{}  <- REQUEST:{}", url, response.error);
        } else {
            HandleReply(Trimmed(response.body));
        }
    }
    isSending = false;
    // ShowCongrats activates its container during HandleReply, so this test sees it and leaves the
    // mask for the tap that dismisses it.
    if (!congratContainer->IsActiveSelf()) ChangeMask(false, false);
}

void RedeemCodeScript::HandleReply(const std::string& reply) {
    logs::Info("<===\n{}", reply);
    // An exception from the parsing or from the caller's callback ends here, so Submit still
    // reaches its last lines.
    try {
        const Value answer = Value::FromJson(reply);
        const Value* code = answer.IsMap() ? answer.Find("code") : nullptr;
        // A reply that is not a map, has no code or has another code than 200 is logged and leaves
        // the panel as it is.
        if (!code || code->AsInt() != HANDLED) {
            const Value* message = answer.IsMap() ? answer.Find("message") : nullptr;
            logs::Error("{}{}  <- REDEEM CODE: {}", SettingReader::AssetObject()->RedeemServer, REDEEM_PATH,
                        message && message->IsText() ? message->AsText() : "");
            return;
        }
        // With code 200 and data 2 the result is Used: the player sees the CODE_BEEN_USED text and
        // the callback gets 2.
        const Value* data = answer.Find("data");
        // A handled request without a result counts as redeemed.
        switch (static_cast<RedeemResult>(data && !data->IsNull() ? data->AsInt() : 0)) {
            case RedeemResult::Redeemed:
                PlaySound("award");
                ShowCongrats();
                if (onRedeemUsed) onRedeemUsed(0);
                break;
            case RedeemResult::Invalid: Refuse("INVALID_CODE", RedeemResult::Invalid); break;
            case RedeemResult::Used: Refuse("CODE_BEEN_USED", RedeemResult::Used); break;
            case RedeemResult::ServerError: Refuse(nullptr, RedeemResult::ServerError); break;
            // A number outside the enum changes nothing and is not reported to the callback.
            default: break;
        }
    } catch (const std::exception& error) {
        logs::Error("{}", error.what());
    }
}

// A null message means that there is nothing to tell the player, so the log gets a line instead;
// the callback hears the result either way.
void RedeemCodeScript::Refuse(const char* message, RedeemResult result) {
    PlaySound("wrong");
    tween::ShakeScale(*container, WRONG_SHAKE, SHAKE_SECONDS);
    if (message) {
        QVUtils::ShowMessageBox(I18N::Get(message));
    } else {
        logs::Error("Redeem Code validate ： server error");
    }
    if (onRedeemUsed) onRedeemUsed(static_cast<int>(result));
}

void RedeemCodeScript::ShowCongrats() {
    tween::ScaleTo(*container, 0, CONGRATS_SECONDS);
    ChangeMask(true, false);
    // Shared by the tap on the mask and the timer. The running tween is killed first so that
    // growing and shrinking do not fight over the same scale. The panel is destroyed once it has
    // shrunk, without going through Close.
    const auto vanish = [this] {
        tween::Kill(*congratContainer);
        tween::ScaleTo(*congratContainer, 0, CONGRATS_SECONDS).OnComplete(*this, [this] { Owner().Destroy(); });
    };
    YUVEX::MODULE::EventTriggerListener::Get(*maskLayer).OnClick.Add(*this, [vanish](Node&, const PointerEvent&) {
        vanish();
    });
    // The picture's name comes from the translations, so each language can have its own.
    congratImg->sprite = assets::Load<Sprite>(I18N::Get("CONGRAT_TEXTURE_NAME"));
    congratContainer->SetActive(true);
    congratContainer->SetLocalScale(0);
    tween::ScaleTo(*congratContainer, 1, CONGRATS_SECONDS).WithEase(Ease::OutBack).OnComplete(*this, [this, vanish] {
        // The stay is counted from the end of the growth: untouched, the picture starts to shrink
        // after about 0.3 + 3 = 3.3 seconds.
        After(CONGRATS_STAY_SECONDS, vanish);
    });
}

namespace RedeemCodeManager {

Node& Show(bool isLandscape, std::function<void(int)> onRedeemUsed, Canvas* renderCanvas, Ref<Node> tran) {
    // The arguments of this call are dropped when a panel is already open, so the callback from
    // the first call stays in force.
    if (openPanel) return *openPanel;
    auto& panel = panels::Create<RedeemCodeScript>("redeem_code_" + panels::Orientation(isLandscape), renderCanvas);
    openPanel = Ref(panel.Owner());
    panel.onRedeemUsed = std::move(onRedeemUsed);
    panel.mOrigin = tran;
    panel.StartRoutine(panel.Open(tran));
    return panel.Owner();
}

void Close() {
    if (openPanel) openPanel->Require<RedeemCodeScript>().Close();
    // Forgetting the panel at once lets the next Show create a new one without waiting for this
    // one to finish closing.
    openPanel = nullptr;
}

}  // namespace RedeemCodeManager

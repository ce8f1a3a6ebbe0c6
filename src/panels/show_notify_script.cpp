/*
 * Fills a notice panel with the caller's pictures and brings its go button to life. The manager's
 * function creates the panel under a name that depends on the screen's orientation, then hands
 * everything to the member function, which sets the pictures, hides the button and starts the
 * opening. The button's animation lives in its own routine and relies on the node reference stored
 * while showing.
 */
#include "panels/show_notify_script.h"

#include "engine/tween/tween.h"
#include "foundation/extensions/extensions.h"
#include "shell/i18n.h"

namespace {

constexpr float GROW_SECONDS = 0.3f;
constexpr float PULSE_SCALE = 1.1f;
constexpr float PULSE_SECONDS = 1;

}  // namespace

void ShowNotifyScript::Describe(Type<ShowNotifyScript>& type) {
    type.Base<BasePanel>()
        .Field("title", &ShowNotifyScript::title)
        .Field("info", &ShowNotifyScript::info)
        .Field("btnText", &ShowNotifyScript::btnText)
        .Field("mainImage", &ShowNotifyScript::mainImage);
}

void ShowNotifyScript::Show(std::shared_ptr<Sprite> mainTex, std::shared_ptr<Sprite> titleTex,
                            std::shared_ptr<Sprite> infoTex, std::function<void()> onClickGo, Ref<Node> tran) {
    mainImage->sprite = std::move(mainTex);
    title->sprite = std::move(titleTex);
    info->sprite = std::move(infoTex);
    // The button's node is taken to be the direct parent of its text, so the text must have a
    // parent. This node is both scaled and clicked.
    btnTran = Ref(*btnText->Owner().Parent());
    // Scale 0 is the start from which DoBtnActions grows the button to 1.
    btnTran->SetLocalScale(0);
    if (onClickGo) Extensions::OnUpClick(*btnTran, [onClickGo](Node&, const PointerEvent&) { onClickGo(); });
    mOrigin = tran;
    StartRoutine(Open(tran));
}

Routine ShowNotifyScript::Begin() {
    btnText->text = I18N::Get("GO_NOW");
    btnText->style.font = I18N::Font(true);
    co_await StartRoutine(BasePanel::Begin());
}

Routine ShowNotifyScript::DoBtnActions() {
    co_await tween::ScaleTo(*btnTran, 1, GROW_SECONDS).WithEase(Ease::OutBack);
    // Not awaited, because an endless tween would never let this routine finish. The scale swings
    // from 1 to 1.1 and back, one second each way.
    tween::ScaleTo(*btnTran, PULSE_SCALE, PULSE_SECONDS).WithEase(Ease::InOutSine).Forever(LoopMode::Yoyo);
}

namespace ShowNotifyManager {

ShowNotifyScript& Show(std::shared_ptr<Sprite> mainTex, std::shared_ptr<Sprite> title, std::shared_ptr<Sprite> info,
                       std::function<void()> onClickGo, Canvas* renderCanvas, Ref<Node> tran) {
    auto& panel = panels::Create<ShowNotifyScript>("show_notify_" + panels::Orientation(panels::IsLandscapeScreen()),
                                                   renderCanvas);
    panel.Show(std::move(mainTex), std::move(title), std::move(info), std::move(onClickGo), tran);
    return panel;
}

}  // namespace ShowNotifyManager

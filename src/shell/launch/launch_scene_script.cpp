/*
 * Shows the panel of one language at start and runs a progress bar with a figure on it. OnStart
 * chooses the panel's slider and figure and measures both; ProgressTo then tweens the slider's
 * value, and each update of the tween calls FollowBar, which places the figure by the value
 * reached so far.
 */
#include "shell/launch/launch_scene_script.h"

#include "engine/tween/tween.h"
#include "foundation/settings/setting_reader.h"
#include "shell/i18n.h"

namespace {

constexpr float STEP_SECONDS = 0.3f;

}  // namespace

void LaunchSceneScript::Describe(Type<LaunchSceneScript>& type) {
    type.Field("Panel_EN", &LaunchSceneScript::Panel_EN)
        .Field("Panel_CN", &LaunchSceneScript::Panel_CN)
        .Field("ProgressBar_CN", &LaunchSceneScript::ProgressBar_CN)
        .Field("ProgressBar_EN", &LaunchSceneScript::ProgressBar_EN)
        .Field("Loading_CN", &LaunchSceneScript::Loading_CN)
        .Field("Loading_EN", &LaunchSceneScript::Loading_EN)
        .Field("LoadingText_CN", &LaunchSceneScript::LoadingText_CN)
        .Field("LoadingText_EN", &LaunchSceneScript::LoadingText_EN)
        .Field("HealthText", &LaunchSceneScript::HealthText)
        .Field("CopyRightText", &LaunchSceneScript::CopyRightText)
        .Watch("loadingStr", &LaunchSceneScript::loadingStr);
}

void LaunchSceneScript::OnStart() {
    const SettingAsset& settings = *SettingReader::AssetObject();
    const bool isChinese = I18N::isChinese();
    HealthText->Owner().SetActive(settings.showHealthNotice);
    // Without both conditions the text is emptied, but its node stays active, unlike that of the
    // health notice.
    CopyRightText->text = isChinese && settings.showYuvexGameCode ? settings.GetCopyRightString() : "";

    Panel_CN->SetActive(isChinese);
    Panel_EN->SetActive(!isChinese);
    loadingStr = I18N::Get("LOADING");
    (isChinese ? LoadingText_CN : LoadingText_EN)->style.font = I18N::Font(true);
    ProgressBar = isChinese ? ProgressBar_CN : ProgressBar_EN;
    Loading = isChinese ? Loading_CN : Loading_EN;
    // FollowBar adds to this fixed start, not to the current place, so repeated updates do not add
    // up.
    sourcePos = Loading->AnchoredPosition();
    progressBarWidth = UiRect::Of(ProgressBar->Owner()).Width();
}

void LaunchSceneScript::ProgressTo(float p) {
    if (!ProgressBar) return;
    const auto get = [bar = ProgressBar] { return bar->GetValue(); };
    const auto set = [bar = ProgressBar](float value) { bar->SetValue(value); };
    tween::To(*ProgressBar, get, set, p, STEP_SECONDS).OnUpdate(*this, [this] { FollowBar(); });
}

void LaunchSceneScript::FollowBar() {
    // For a bar 400 wide, a value of 0.25 puts the figure 100 to the right of sourcePos.
    if (Loading) Loading->SetAnchoredPosition(sourcePos + Vec2(ProgressBar->GetValue() * progressBarWidth, 0));
}

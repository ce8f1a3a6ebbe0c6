#include "shell/intro/loading_scene_script.h"

#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "shell/native/qv_utils.h"

void LoadingSceneScript::Describe(Type<LoadingSceneScript>& type) {
    type.Field("ProgressBar", &LoadingSceneScript::ProgressBar);
}

void LoadingSceneScript::Load(const std::string& sceneName, const std::string& loadingSceneName, float loadingWait) {
    if (IsLoading) return;
    IsLoading = true;
    TargetSceneName = sceneName;
    LoadingSceneName = loadingSceneName;
    LoadingWait = loadingWait;
    CurrentSceneName = scenes::ActiveName();
    scenes::Load(loadingSceneName, scenes::Mode::Additive);
}

void LoadingSceneScript::OnStart() {
    StartRoutine(Run());
}

Routine LoadingSceneScript::Run() {
    Owner().KeepAcrossScenes();
    QVUtils::OnGetFreeRewardVideoClose.Add(
        *this, [this](const std::string& key, int rewarded) { OnGetFreeRewardVideoClose(key, rewarded); });
    group = Owner().GetOrAdd<CanvasGroup>();
    group->alpha = 0;
    co_await Fade(1);

    if (!CurrentSceneName->empty()) scenes::Unload(*CurrentSceneName);
    DoGarbageCollection();
    co_await Seconds(LoadingWait);
    co_await NextFrame();

    targetLoad = scenes::LoadAsync(*TargetSceneName);
    while (targetLoad && !targetLoad->isDone) co_await NextFrame();
    // The next load may begin once the target is up.
    IsLoading = false;

    co_await Fade(0);
    scenes::Unload(*LoadingSceneName);
    co_await NextFrame();
    Owner().Destroy();
}

Tween LoadingSceneScript::Fade(float alpha) {
    return tween::FadeTo(*group, alpha, FADE_SECONDS);
}

void LoadingSceneScript::OnDestroy() {
    QVUtils::OnGetFreeRewardVideoClose.Remove(*this);
    // A loading scene taken away mid-way must not hold every later load back.
    IsLoading = false;
}

void LoadingSceneScript::DoGarbageCollection() {
    // Pictures and sounds go as soon as nothing holds them, so only the subclasses' own caches are left to empty.
    DoScriptGarbageCollection();
}

void LoadingSceneScript::ProgressTo(float p) {
    if (!ProgressBar) return;
    const auto get = [bar = ProgressBar] { return bar->GetValue(); };
    const auto set = [bar = ProgressBar](float value) { bar->SetValue(value); };
    tween::To(*ProgressBar, get, set, p, PROGRESS_SECONDS).OnUpdate(*this, [] {});
}

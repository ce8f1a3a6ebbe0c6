#pragma once

#include "engine/scene/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"

/// A loading scene laid over the current one: it fades in, lets the old scene go, opens the target, fades out and
/// takes itself away. Subclasses may add to the hooks.
class LoadingSceneScript : public Component {
public:
    static void Describe(Type<LoadingSceneScript>& type);

    /// Ignored while a load is under way.
    static void Load(const std::string& sceneName, const std::string& loadingSceneName, float loadingWait);

    static inline PerRun<std::string> TargetSceneName;
    static inline PerRun<std::string> CurrentSceneName;
    static inline PerRun<std::string> LoadingSceneName;
    static inline PerRun<float> LoadingWait = 0.0f;
    static inline PerRun<bool> IsLoading = false;

protected:
    virtual void DoGarbageCollection();
    virtual void DoScriptGarbageCollection() {}
    virtual void OnGetFreeRewardVideoClose(const std::string& /*getFreeLockKey*/, int /*rewarded*/) {}
    virtual void ProgressTo(float p);

    Ref<Slider> ProgressBar;

private:
    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float PROGRESS_SECONDS = 0.3f;

    void OnStart() override;
    void OnDestroy() override;
    Routine Run();
    Tween Fade(float alpha);

    Ref<CanvasGroup> group;
    std::shared_ptr<SceneLoad> targetLoad;
};

#pragma once

#include "engine/scene/scenes.h"
#include "engine/tween/clip_animator.h"
#include "shell/intro/progress_bar.h"
#include "world/scenes.h"

/// The publisher intro's loader: once the intro animation is over it shows a bar and reads the room in the background,
/// and opens it when the bar is full.
class Loader : public Component {
public:
    static void Describe(Type<Loader>& type);

    void ShowLoader();
    void OnProgressBarChange(float /*val*/) {}
    void OnProgressBarDone();

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine LoadMap();

    Ref<Node> progressBarHolder;
    Ref<ProgressBar> progressBar;
    std::shared_ptr<SceneLoad> asyncOperation;
    Scenes sceneToLoad = Scenes::Game;
    float progressValue = 0;
    float timer = 0;
    Ref<ClipAnimator> animator;
    std::string animName = "intro_full";
};

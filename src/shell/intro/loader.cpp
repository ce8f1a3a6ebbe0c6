/*
 * Eases a bar towards the progress of a background scene load and lets the scene open when the bar
 * is full. OnFrame calls ShowLoader once the animator has left the intro clip, and that starts
 * LoadMap. From then on LoadMap sets the target value and OnFrame moves the bar after it, until
 * the bar's done event allows activation.
 */
#include "shell/intro/loader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame.h"

void Loader::Describe(Type<Loader>& type) {
    type.Field("progressBarHolder", &Loader::progressBarHolder)
        .Field("progressBar", &Loader::progressBar)
        .Field("sceneToLoad", &Loader::sceneToLoad)
        .Field("animator", &Loader::animator)
        .Field("animName", &Loader::animName)
        .Watch("progressValue", &Loader::progressValue)
        .Watch("timer", &Loader::timer);
}

void Loader::OnCreate() {
    progressBar->Step();
    progressBar->SetValue(progressValue);
    progressBarHolder->SetActive(false);
}

void Loader::OnFrame() {
    // The holder's active flag keeps this to one start, since ShowLoader switches it on.
    if (animator && animator->CurrentName() != animName && !progressBarHolder->IsActiveSelf()) ShowLoader();
    if (!asyncOperation) return;
    timer += frame::Delta();
    // The clamped timer is the weight: from 0.2 towards 0.6 at 0.5 the bar goes to 0.4. At weight
    // 1 it lands exactly on the target, which it needs to count as full.
    progressBar->SetValue(std::lerp(progressBar->Value(), progressValue, std::clamp(timer, 0.0f, 1.0f)));
}

void Loader::ShowLoader() {
    progressBarHolder->SetActive(true);
    progressBar->SetValue(progressValue);
    progressBar->OnChange(*this, [this](float value) { OnProgressBarChange(value); });
    progressBar->OnDone(*this, [this] { OnProgressBarDone(); });
    StartRoutine(LoadMap());
}

Routine Loader::LoadMap() {
    co_await NextFrame();
    asyncOperation = scenes::LoadAsync(static_cast<int>(sceneToLoad));
    // An unknown scene has been logged; the bar stays where it is.
    if (!asyncOperation) co_return;
    asyncOperation->allowActivation = false;
    while (!asyncOperation->isDone) {
        progressValue = std::clamp(asyncOperation->progress / SceneLoad::READY, 0.0f, 1.0f);
        if (asyncOperation->progress < SceneLoad::READY) {
            // Restarted while loading, so the weight builds up to 1 only after the scene is ready.
            timer = 0;
        } else {
            progressValue = 1;
        }
        co_await NextFrame();
    }
}

void Loader::OnProgressBarDone() {
    if (asyncOperation) asyncOperation->allowActivation = true;
}

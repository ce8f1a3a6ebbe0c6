/*
 * Keeps one toast across scenes and drives it through static calls that do nothing while Instance
 * is empty. OnFrame counts the seconds shown and hides it at visibleTime.
 */
#include "world/popups/global_message.h"

#include "engine/core/frame.h"

void GlobalMessage::Describe(Type<GlobalMessage>& type) {
    type.Field("visibleTime", &GlobalMessage::visibleTime).Action("HideOnClick", &GlobalMessage::HideOnClick);
}

void GlobalMessage::OnCreate() {
    if (Instance) {
        // A later copy removes itself, so Instance stays with the first.
        Owner().Destroy();
    } else {
        Instance = this;
        Owner().KeepAcrossScenes();
    }
    Owner().SetActive(false);
}

void GlobalMessage::Show() {
    if (!Instance) return;
    // Showing it again restarts the count.
    Instance->visibleTimer = 0;
    Instance->Owner().SetActive(true);
}

void GlobalMessage::Hide() {
    if (Instance) Instance->HideOnClick();
}

bool GlobalMessage::IsActive() {
    return Instance && Instance->Owner().IsActiveSelf();
}

void GlobalMessage::HideOnClick() {
    visibleTimer = 0;
    Owner().SetActive(false);
}

void GlobalMessage::OnFrame() {
    visibleTimer += frame::Delta();
    if (visibleTimer >= visibleTime) Hide();
}

/*
 * Moves a panel between shown and hidden through its state. Show activates it and OnFrame grows it
 * until the scale arrives; Hide only marks it, and the next OnFrame switches it off.
 */
#include "world/popups/popup_base.h"

#include "engine/core/frame.h"

namespace {

/// Smoothing only ever comes close.
constexpr float CLOSE_ENOUGH = 0.001f;

}  // namespace

void PopupBase::Describe(Type<PopupBase>& type) {
    type.Field("defaultState", &PopupBase::defaultState)
        .Field("card", &PopupBase::card)
        .Field("smoothTime", &PopupBase::smoothTime)
        .Watch("state", &PopupBase::state)
        .Action("Show", &PopupBase::Show)
        .Action("Hide", &PopupBase::Hide);
}

void PopupBase::OnStart() {
    // One that is switched off in its scene starts only after its first `Show`, which must not be undone.
    if (state == PopupState::BeginShow) return;
    state = defaultState;
    if (state == PopupState::BeginShow) Show();
    if (state == PopupState::BeginHide) Hide();
}

void PopupBase::Show() {
    scale = 0;
    state = PopupState::BeginShow;
    // One step before the node is activated, so that it doesn't appear at the size it had before.
    ScaleTowards(1);
    Owner().SetActive(true);
}

void PopupBase::Hide() {
    state = PopupState::BeginHide;
}

void PopupBase::OnFrame() {
    if (state == PopupState::BeginHide) {
        state = PopupState::Inactive;
        Owner().SetActive(false);
    } else if (state == PopupState::BeginShow && ScaleTowards(1)) {
        state = PopupState::Active;
    }
}

bool PopupBase::ScaleTowards(float target) {
    scale = SmoothDamp(scale, target, velocity, smoothTime, frame::Delta());
    // Snapping makes the exact comparison below come true: 0.9995 is 0.0005 away and becomes 1.
    if (std::abs(scale - target) < CLOSE_ENOUGH) scale = target;
    (card ? *card : Owner()).SetLocalScale(scale);
    return scale == target;
}

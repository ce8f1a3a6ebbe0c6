/*
 * Takes a badge through showing, pausing and being ready again. Show starts it at scale 0, and
 * OnFrame grows it to nearly `endScale` and then leaves it to the pulse of `lerpScale` until
 * `enabledTime` is up. Hide begins the pause, during which the badge shrinks away. After
 * `disabledTime` UpdatePause marks it ready and asks the world and the games manager for something
 * to announce.
 */
#include "world/decor/new_item_notification.h"

#include "engine/core/frame.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "world/games/games_manager.h"
#include "world/motion/lerp_scale.h"
#include "world/world.h"

namespace {

constexpr float NEARLY = 0.01f;

}  // namespace

void NewItemNotification::Describe(Type<NewItemNotification>& type) {
    type.Field("objGroup", &NewItemNotification::objGroup)
        .Field("placeholder", &NewItemNotification::placeholder)
        .Field("lerpScale", &NewItemNotification::lerpScale)
        .Field("notificationType", &NewItemNotification::notificationType)
        .Field("smoothTime", &NewItemNotification::smoothTime)
        .Field("endScale", &NewItemNotification::endScale)
        .Field("enabledTime", &NewItemNotification::enabledTime)
        .Field("disabledTime", &NewItemNotification::disabledTime)
        .Watch("state", &NewItemNotification::state);
}

void NewItemNotification::OnCreate() {
    ResetScale();
}

void NewItemNotification::Show(NotificationType type, std::shared_ptr<Sprite> sprite) {
    notificationType = type;
    SetImage(std::move(sprite));
    ResetScale();
    enabledTimer = 0;
    state = NotificationState::Enabled;
}

void NewItemNotification::Hide() {
    StopPulse();
    state = NotificationState::Disabled;
}

void NewItemNotification::HidePermanent() {
    if (placeholder->sprite) SavedData::SetInt(keys::BadgeSeen(placeholder->sprite->Name()), 1);
    Hide();
    // Begins the pause afresh even if one was under way: after 40 of 60 seconds, another full 60
    // follow.
    disabledTimer = 0;
}

void NewItemNotification::SetImage(std::shared_ptr<Sprite> sprite) {
    // Reads the sprite at once, so it must not be null. The longer side becomes CONST_MAX_SIZE: a
    // picture of 200 by 50 is shown at 100 by 25.
    const Vec2 size = sprite->size;
    UiRect::Of(placeholder->Owner()).SetSize(glm::trunc(size * CONST_MAX_SIZE / std::max(size.x, size.y)));
    placeholder->sprite = std::move(sprite);
}

void NewItemNotification::ResetScale() {
    StopPulse();
    scale = 0;
    ShowScale();
}

void NewItemNotification::ShowScale() {
    Owner().SetLocalScale(scale);
    // SmoothDamp closes in on 0 gradually, so anything below NEARLY counts as gone and the group
    // is switched off.
    objGroup->SetActive(scale >= NEARLY);
}

void NewItemNotification::StopPulse() {
    lerpScale->Reset();
    lerpScale->lerpState = LerpState::Neutral;
}

void NewItemNotification::ScaleTowards(float target) {
    scale = SmoothDamp(scale, target, velocity, smoothTime, frame::Delta());
    ShowScale();
}

void NewItemNotification::OnFrame() {
    if (state == NotificationState::Enabled) {
        UpdateShowing();
    } else if (scale >= NEARLY) {
        ScaleTowards(0);
    }
    // Not an `else`, so a showing that UpdateShowing has just ended starts its pause in the same
    // frame.
    if (state == NotificationState::Disabled) UpdatePause();
}

void NewItemNotification::UpdateShowing() {
    enabledTimer += frame::Delta();
    if (enabledTimer >= enabledTime) {
        disabledTimer = 0;
        return Hide();
    }
    // While the pulse runs it has charge of the scale, and easing towards `endScale` as well would
    // work against it.
    if (lerpScale->lerpState == LerpState::Lerp) return;
    ScaleTowards(endScale);
    if (scale >= endScale - NEARLY) lerpScale->StartLerp();
}

void NewItemNotification::UpdatePause() {
    disabledTimer += frame::Delta();
    if (disabledTimer < disabledTime) return;
    disabledTimer = 0;
    // Must precede the requests below: if this badge is itself `gamesNotification`, the last check
    // reads this very state.
    state = NotificationState::CanBeEnabled;
    World& world = *World::instance;
    if (notificationType == NotificationType::NewShopItem) world.CheckForItemsToBuy();
    GamesManager& games = *world.gamesManager;
    if (games.gamesNotification->state == NotificationState::CanBeEnabled) games.TryShowNotification();
}

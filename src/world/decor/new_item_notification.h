#pragma once

#include "engine/scene/component.h"

class LerpScale;
class Sprite;
class UiImage;

enum class NotificationType { NewShopItem, NewGame };
/// `Disabled` is the pause after a showing.
enum class NotificationState { Disabled, CanBeEnabled, Enabled };

/// The badge that pops up on the shop or games button with a picture of what is new. It goes again by itself, and
/// after a pause asks whether there is still something to announce.
class NewItemNotification : public Component {
public:
    static void Describe(Type<NewItemNotification>& type);

    void Show(NotificationType type, std::shared_ptr<Sprite> sprite);
    void Hide();
    /// The player has seen what it announced.
    void HidePermanent();

    NotificationState state = NotificationState::Disabled;

private:
    /// The side of the square that the picture is fitted into.
    static constexpr float CONST_MAX_SIZE = 100;

    void OnCreate() override;
    void OnFrame() override;

    void SetImage(std::shared_ptr<Sprite> sprite);
    void ResetScale();
    void ShowScale();
    void StopPulse();
    void ScaleTowards(float target);
    void UpdateShowing();
    void UpdatePause();

    /// All that is seen of it.
    Ref<Node> objGroup;
    Ref<UiImage> placeholder;
    Ref<LerpScale> lerpScale;
    NotificationType notificationType = NotificationType::NewShopItem;
    float smoothTime = 0.2f;
    float endScale = 1;
    float enabledTime = 10;
    float disabledTime = 60;

    float scale = 0;
    float velocity = 0;
    float enabledTimer = 0;
    float disabledTimer = 0;
};

#pragma once

#include "engine/scene/component.h"

enum class PopupState { Inactive, BeginShow, BeginHide, Active, CoolDown };

/// A panel that grows in when shown, and has nothing else to do with the room.
class PopupBase : public Component {
public:
    static void Describe(Type<PopupBase>& type);

    virtual void Init() {}
    virtual void Hide();
    virtual void Show();

    PopupState state = PopupState::Inactive;

protected:
    void OnStart() override;
    void OnFrame() override;
    /// One smoothing step of the scale; true once it has arrived.
    bool ScaleTowards(float target);

    PopupState defaultState = PopupState::BeginHide;
    /// What grows in; the panel's own node when empty.
    Ref<Node> card;
    float smoothTime = 0.1f;
    float scale = 0;
    float velocity = 0;
};

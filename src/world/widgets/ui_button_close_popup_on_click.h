#pragma once

#include "engine/scene/component.h"

class PopupBase;

/// Lets a button close a `PopupBase`.
class UIButtonClosePopupOnClick : public Component {
public:
    static void Describe(Type<UIButtonClosePopupOnClick>& type);

    void Close();

private:
    Ref<PopupBase> popup;
};

#pragma once

#include "creatures/care/item_behaviour.h"
#include "engine/scene/action_list.h"

class UIAnimatedButton;

/// An item that is pressed like a button instead of being dragged.
class ItemSpeaker : public ItemBehaviour {
public:
    static void Describe(Type<ItemSpeaker>& type);

    void OnTouch(std::shared_ptr<QuovTouch> newTouch) override;

private:
    void OnFrame() override;

    ActionList onClick;
    Ref<UIAnimatedButton> btn;
    std::shared_ptr<QuovTouch> quovTouch;
};

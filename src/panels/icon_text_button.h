#pragma once

#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

/// A button of an icon and a label in the player's language, that acts once it has sprung back.
class IconTextButton : public Component {
public:
    static void Describe(Type<IconTextButton>& type);

    void Set(std::shared_ptr<Sprite> iconSprite, const std::string& nameKey, std::function<void()> onClick,
             int fontSize = 0);

private:
    Ref<Text> btnName;
    Ref<UiImage> icon;
};

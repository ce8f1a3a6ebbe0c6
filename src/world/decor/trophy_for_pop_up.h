#pragma once

#include "engine/scene/component.h"

class Sprite;
class UiImage;

/// Shows the newest trophy in a popup. The last of them is shown only once.
class TrophyForPopUp : public Component {
public:
    static void Describe(Type<TrophyForPopUp>& type);

    /// Hides its node when there is none to show.
    void SetTrophyImage();

private:
    void OnEnable() override { SetTrophyImage(); }

    /// In the order in which they are won.
    std::vector<std::shared_ptr<Sprite>> trophies;
    Ref<UiImage> trophy;
};

#pragma once

#include "engine/scene/component.h"
#include "world/touch/quov_touch.h"

class Sprite;
class UiImage;

/// A sticker in the strip. A tap puts one on the middle of the hat; pulling it up out of the strip lifts one under the
/// finger; a drag along the strip only scrolls it.
class PostcardSticker : public Component, public ITouchable {
public:
    /// Pixels of travel, summed frame by frame on each axis, beyond which a touch is no tap.
    static constexpr float MAX_DIFF = 40;

    static void Describe(Type<PostcardSticker>& type);

    void Init(int index, std::shared_ptr<Sprite> sprite);
    void OnTouch(std::shared_ptr<QuovTouch> touch) override;
    bool IsHeld() const { return touch != nullptr; }

private:
    void OnFrame() override;

    Ref<UiImage> img;
    int index = 0;
    std::shared_ptr<QuovTouch> touch;
    float diffX = 0;
    float diffY = 0;
};

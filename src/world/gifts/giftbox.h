#pragma once

#include "world/gifts/gift_data.h"
#include "world/touch/quov_touch.h"

class ScaleByZ;

/// A present that grows in, pulses, and gives its reward when tapped. Its first child holds its five looks.
class Giftbox : public Component, public ITouchable {
public:
    static void Describe(Type<Giftbox>& type);

    void OnTouch(std::shared_ptr<QuovTouch> touch) override;

    /// Set before the first frame.
    GiftData giftData;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    int ChooseLook() const;
    void GiveReward() const;

    Ref<ScaleByZ> scaleByZ;
    float scaleSmoothTime = 0.2f;

    float scale = 0;
    float scaleVelocity = 0;
    float startZScale = 1;
};

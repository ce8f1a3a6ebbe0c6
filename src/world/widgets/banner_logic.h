#pragma once

#include "engine/scene/component.h"
#include "shell/channel/common.h"

class UiRect;

/// Keeps a scene's interface elements at the heights that they started with.
class BannerLogic : public Component {
public:
    static void Describe(Type<BannerLogic>& type);

    /// Starts the keeping, or with `resetMoveObj` puts everything back once and stops. A scene need not have a keeper.
    static void ShowBanner(Common::AdsPosition adsPosition, bool resetMoveObj);
    void ResetMoveObj();

private:
    void OnStart() override;
    void OnFrame() override;
    void PutBack(size_t index);

    std::vector<Ref<UiRect>> moveObjs;
    std::vector<float> heights;
    bool showAds = false;
};

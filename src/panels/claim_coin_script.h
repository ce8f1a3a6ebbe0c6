/*
 * Declares a panel that Show fills and that frame updates and the video-closed event then drive.
 * One readiness flag links the polling, the look of the claim button and the click.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "panels/base_panel.h"

/// Offers coins for a rewarded video. It tells the caller how each video ended; paying and closing are the caller's.
class ClaimCoinScript : public BasePanel {
public:
    static void Describe(Type<ClaimCoinScript>& type);

    // Names the video request; when the video closes, the unlock state is looked up by the key
    // that the event carries.
    static constexpr const char* mClaimCoin = "claimCoinKey";

    void Show(std::shared_ptr<Sprite> coinTex, std::function<void(int)> onVideoPlayedCallback, int count,
              Ref<Node> tran);
    void SetBtnText(bool isNetworkOK);
    void UpdateGetBtnState(bool isNetworkOK);
    void OnClickGet();
    void OnFreeRewardVideoClose(const std::string& getFreeLockKey, int rewarded);

    /// 1 when a closed video was rewarded, else 0.
    std::function<void(int)> OnVideoPlayed;
    // Called after a click has been accepted and before the video is requested.
    std::function<void()> OnStartPlayGetFreeRewardVideo;

protected:
    Routine Begin() override;
    void OnOpenReady() override;

private:
    void OnFrame() override;
    void OnDestroy() override;

    Ref<Node> getBtn;
    Ref<Text> btnText;
    Ref<Text> btnText1;
    Ref<Text> btnText2;
    Ref<Text> countText;
    Ref<Text> coinText;
    Ref<Node> closeTextBtn;
    Ref<UiImage> videoIcon;
    Ref<UiImage> coinIcon;
    std::shared_ptr<Sprite> readySprite;
    std::shared_ptr<Sprite> waitingSprite;
    // The pulse of getBtn, paused while no video is ready.
    Tween getBtnAnim;
    // True from the poll that finds a video until a click uses it.
    bool isGetFreeRewardVideoReady = false;
};

namespace ClaimCoinManager {

ClaimCoinScript& Show(bool isLandscape, std::shared_ptr<Sprite> coinTex, int coinCount,
                      std::function<void(int)> onVideoPlayed, Canvas* renderCanvas = nullptr, Ref<Node> tran = nullptr);

}  // namespace ClaimCoinManager

#pragma once

#include "minigames/frame/mini_game.h"
#include "world/popups/popups.h"

class CanvasGroup;
class CoinsBar;
class PopupController;

/// A mini-game with music of its own that pays coins and ends in a win or a loss. A lost game may be continued, any
/// number of times, by watching a video. Its canvas is the template `minigames/_arcade_canvas`.
class ArcadeGame : public MiniGame {
public:
    static void Describe(Type<ArcadeGame>& type);

    /// Also brings the room's music back.
    void Back() override;
    /// The retry button of the win and lose popups.
    virtual void Restart() = 0;

    // The two buttons of the continue popup.
    void ShowAd();
    void UserCancelWatchAdPopUp();

    Ref<CoinsBar> coinsBar;

protected:
    /// `videoKey` is what the host knows the game's video by.
    explicit ArcadeGame(const char* videoKey) : videoKey(videoKey) {}

    void OnFrame() override;

    /// The video has started. One of the next two follows when it has ended.
    virtual void OnVideoStarted() = 0;
    // The continue popups are hidden before either is called.
    virtual void PartialRestart() = 0;
    virtual void GameLost() = 0;
    virtual RewardData CreateRewardData() = 0;

    void ShowWatchAdPopUp();
    void HideWatchAdPopUp();
    // These two show `CreateRewardData()`.
    void ShowWinPopUp();
    void ShowLosePopUp();
    void HideResultPopUps();

private:
    void AwaitVideo();
    void Continue();
    void GiveUp();
    void ShowResult(PopupController& popup);
    /// The game's own counters at the top of the screen would peek out under a popup's ribbon, so they fade while one
    /// is open; the result popups show them themselves.
    void FadeHudUnderPopups();

    const char* videoKey;
    Ref<PopupController> watchAdPopUp;
    Ref<PopupController> noAdsPopUp;
    Ref<PopupController> winPopUp;
    Ref<PopupController> losePopUp;
    Ref<CanvasGroup> hud;
    /// Continuing costs no video.
    bool noAds = false;
    bool awaitingVideo = false;
};

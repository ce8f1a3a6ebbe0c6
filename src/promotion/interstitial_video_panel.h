#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "promotion/promote_models.h"

class Text;
class VideoPlayer;
class WebImage;

namespace MoreGame {

/// The video of an own video interstitial, with its count-down, its sound switch and, when the offer allows, a skip
/// button after a while. A tap on the video opens the promoted game's page.
class VideoPlayPanel : public Component {
public:
    static void Describe(Type<VideoPlayPanel>& type);

    /// What the count-down shows before the video's length is known.
    static constexpr const char* FIRST_COUNT = "30";

    void SetData(DisplayInterstitialModel shown, std::function<void()> onVideoFinished,
                 std::function<void()> onClickSkip, std::function<void()> onClickPlay);
    void Skip();
    void Play();
    void ToggleSound();

private:
    void OnStart() override;
    void OnFrame() override;
    void Finish(const std::function<void()>& next);

    Ref<VideoPlayer> video;
    Ref<Text> timeText;
    Ref<Node> soundBtnMark;
    Ref<Node> skipBtn;
    Ref<Text> skipText;
    Ref<WebImage> gameIcon;
    Ref<Text> gameName;
    Ref<Text> gameDesc;
    Ref<Text> playText;
    float duration = 0;
    double startTime = 0;
    float t = 0;
    bool isInited = false;
    bool isOver = false;
    DisplayInterstitialModel model;
    std::function<void()> onVideoFinished;
    std::function<void()> onClickSkip;
    std::function<void()> onClickPlay;
};

/// The end card of an own video interstitial: the game's picture, name and a play button.
class FinalPanel : public Component {
public:
    static void Describe(Type<FinalPanel>& type);

    void SetData(DisplayInterstitialModel shown, std::function<void()> onClose, std::function<void()> onPlay);
    void Close();
    void Play();

private:
    void OnStart() override;

    Ref<WebImage> bgImage;
    Ref<WebImage> gameIcon;
    Ref<Text> gameName;
    Ref<Text> gameDesc;
    Ref<Text> playText;
    DisplayInterstitialModel model;
    std::function<void()> onClickClose;
    std::function<void()> onClickPlay;
};

/// An own video interstitial: the video, and then its end card.
class InterstitialVideoPanel : public Component {
public:
    static void Describe(Type<InterstitialVideoPanel>& type);

    void SetData(DisplayInterstitialModel shown);
    void OnClickPlay();

private:
    void OnStart() override;
    void ShowEndCard();

    Ref<VideoPlayPanel> videoPanel;
    Ref<FinalPanel> finalPanel;
    DisplayInterstitialModel model;
};

}  // namespace MoreGame

#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/text.h"

/// The launch screen: the panel of the player's language, the notices, and a bar with a figure that runs along it.
class LaunchSceneScript : public Component {
public:
    static void Describe(Type<LaunchSceneScript>& type);

    /// Eases the bar to a fraction of its length. Does nothing before the screen has started.
    void ProgressTo(float p);

private:
    void OnStart() override;
    void FollowBar();

    Ref<Node> Panel_EN;
    Ref<Node> Panel_CN;
    Ref<Slider> ProgressBar_CN;
    Ref<Slider> ProgressBar_EN;
    Ref<UiRect> Loading_CN;
    Ref<UiRect> Loading_EN;
    Ref<Text> LoadingText_CN;
    Ref<Text> LoadingText_EN;
    Ref<Text> HealthText;
    Ref<Text> CopyRightText;

    // Those of the chosen panel
    Ref<Slider> ProgressBar;
    Ref<UiRect> Loading;
    Vec2 sourcePos{0};
    float progressBarWidth = 0;
    /// The label keeps the launch template's own words; this is the table's, for whoever asks.
    std::string loadingStr;
};

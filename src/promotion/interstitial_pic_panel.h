#pragma once

#include "engine/scene/component.h"
#include "promotion/promote_models.h"

class WebImage;

namespace MoreGame {

/// The game's own full-screen picture of another game: it slides up, a tap on the picture or its button opens the
/// game's store page, and the close button slides it away. Both the showing and the tap are reported.
class InterstitialPicPanel : public Component {
public:
    static void Describe(Type<InterstitialPicPanel>& type);

    static constexpr float SLIDE_SECONDS = 0.2f;
    static constexpr float HIDDEN_Y = -1000;

    void SetData(DisplayInterstitialModel model);
    void Close();
    void Download();

private:
    Routine SlideIn();
    Routine CloseAndDestroy();

    Ref<WebImage> image;
    Ref<Node> button_en;
    Ref<Node> button_zh;
    Ref<Node> container;
    Ref<Node> mask;
    DisplayInterstitialModel model;
    bool isClosing = false;
};

}  // namespace MoreGame

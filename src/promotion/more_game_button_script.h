#pragma once

#include <functional>

#include "engine/scene/component.h"

class AudioClip;
class AudioSource;
class Sprite;

namespace MoreGame {

/// The button in front of the page of other games. Its caption is in the player's language; what a tap does is the
/// page's to say.
class MoreGameButtonScript : public Component {
public:
    static void Describe(Type<MoreGameButtonScript>& type);

    MoreGameButtonScript& Show(std::function<void()> onClickClose = {});
    MoreGameButtonScript& Hide();
    /// A tap, as its button is bound.
    void Click();

    std::function<void()> OnClick;
    /// What it shows while no promoted game's icon is at hand.
    std::shared_ptr<Sprite> DefaultIcon;
    /// Opened in place of the page while the page has no games.
    std::string DefaultURL;

private:
    void OnCreate() override;

    Ref<Node> zh;
    Ref<Node> en;
    std::shared_ptr<AudioClip> clickSound;
    std::shared_ptr<AudioClip> popupSound;
    Ref<AudioSource> mAudioSource;
};

}  // namespace MoreGame

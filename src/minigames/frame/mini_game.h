#pragma once

#include "engine/scene/component.h"
#include "world/scenes.h"

class Curtain;

/// What the controller of every mini-game's scene does: it opens the curtain, answers the back key, and leaves
/// through the curtain again. A game puts its own frame step in `Play`.
class MiniGame : public Component {
public:
    static void Describe(Type<MiniGame>& type);

    /// The home button: a click, and back to the room. Ignored once the game is leaving.
    virtual void Back();
    /// Nothing takes a leave back, whatever happens in the game while the curtain closes.
    bool IsLeaving() const { return goBack || retry; }

    /// Setting either of these leaves, without a sound.
    bool goBack = false;
    /// The leave is a restart, and leads to `RetryScene`.
    bool retry = false;

protected:
    /// Every frame until the game is leaving.
    virtual void Play() {}
    virtual Scenes RetryScene() const { return Scenes::Game; }
    /// Override this only for what must go on while the curtain closes, and call it from there.
    void OnFrame() override;

private:
    Ref<Curtain> imgFade;
    float fadeInSpeed = 2;
    float fadeOutSpeed = 1.5f;
    bool answersBackKey = true;
};

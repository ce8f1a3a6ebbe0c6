#pragma once

#include "engine/scene/component.h"

class CanvasGroup;
class LerpColor;
class LerpScale;

/// The look of one entry of the games list: playable with its creature, or locked with that creature's egg.
class GameListGame : public Component {
public:
    static void Describe(Type<GameListGame>& type);

    void Enable() { Show(true, false); }
    void Disable(bool showEgg) { Show(false, showEgg); }
    void OnClickInactive();

private:
    void Show(bool playable, bool showEgg);

    Ref<CanvasGroup> animal;
    Ref<CanvasGroup> animalEgg;
    Ref<CanvasGroup> play;
    Ref<CanvasGroup> background;
    /// Covers a locked entry, and takes its taps.
    Ref<CanvasGroup> inactiveClickHandler;
    Ref<LerpScale> inactiveScaleFeedback;
    Ref<LerpColor> inactiveColorFeedback;
};

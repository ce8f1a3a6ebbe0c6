#pragma once

#include "engine/scene/component.h"

/// The black image that a scene fades through. It starts closed, and its scene's controller moves it frame by frame.
class Curtain : public Component {
public:
    static void Describe(Type<Curtain>& type);

    // One frame of a fade, at so much opacity a second.
    void FadeIn(float speed);
    /// Takes the toast away too. True once the screen is dark.
    bool FadeOut(float speed);

private:
    void OnCreate() override;

    void Show(float opacity);

    float fade = 1;
};

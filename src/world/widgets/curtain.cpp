/*
 * Keeps one opacity and shows it on the node's image. `FadeIn` and `FadeOut` step it by the
 * frame's time, and both go through `Show`, which clamps it.
 */
#include "world/widgets/curtain.h"

#include "engine/core/frame.h"
#include "engine/ui/ui_image.h"
#include "world/popups/global_message.h"

void Curtain::Describe(Type<Curtain>& type) {
    type.Watch("fade", &Curtain::fade);
}

void Curtain::OnCreate() {
    Show(fade);
}

void Curtain::FadeIn(float speed) {
    if (fade > 0) Show(fade - speed * frame::Delta());
}

bool Curtain::FadeOut(float speed) {
    if (GlobalMessage::IsActive()) GlobalMessage::Hide();
    Show(fade + speed * frame::Delta());
    // The clamp in `Show` lets `fade` reach exactly 1, so this test does come true.
    return fade >= 1;
}

void Curtain::Show(float opacity) {
    fade = Clamp01(opacity);
    UiImage& image = Owner().Require<UiImage>();
    image.color = Color::Black().WithAlpha(fade);
    // A fully clear image is switched off rather than left lying over the scene.
    image.SetEnabled(fade > 0);
}

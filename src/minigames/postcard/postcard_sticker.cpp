/*
 * Tells a tap, a lift and a scroll apart by adding up the finger's travel on each axis. A tap or a
 * lift asks PostcardController for a stamp; a scroll asks for nothing.
 */
#include "minigames/postcard/postcard_sticker.h"

#include "engine/platform/screen.h"
#include "engine/ui/ui_image.h"
#include "minigames/postcard/postcard_controller.h"

void PostcardSticker::Describe(Type<PostcardSticker>& type) {
    type.Field("img", &PostcardSticker::img)
        .Watch("index", &PostcardSticker::index)
        .Watch("held", &PostcardSticker::IsHeld);
}

void PostcardSticker::Init(int number, std::shared_ptr<Sprite> sprite) {
    index = number;
    img->sprite = std::move(sprite);
    Owner().name = "Sticker" + std::to_string(number);
}

void PostcardSticker::OnTouch(std::shared_ptr<QuovTouch> newTouch) {
    diffX = diffY = 0;
    touch = std::move(newTouch);
}

void PostcardSticker::OnFrame() {
    if (!touch) return;
    // Absolute steps add up: 25 pixels right and 25 back make 50, which is no tap.
    diffX += std::abs(touch->touch.delta.x);
    diffY += std::abs(touch->touch.delta.y);
    PostcardController& game = *PostcardController::instance;
    const bool tap = diffX < MAX_DIFF && diffY < MAX_DIFF;
    if (touch->HasEnded()) {
        if (tap) game.CreateStamp(index, Vec2(screen::Width() / 2, screen::Height() / 2));
        touch = nullptr;
    } else if (diffY > MAX_DIFF && diffX < MAX_DIFF) {
        // Pulled up out of the strip, not along it.
        game.CreateStamp(index, touch);
        // The new stamp follows this touch now; keeping it here would make another stamp next
        // frame.
        touch = nullptr;
    }
}

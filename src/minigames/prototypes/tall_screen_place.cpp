/*
 * Compares the screen's height and width once, at creation; a square or wide screen leaves the
 * node where it is.
 */
#include "minigames/prototypes/tall_screen_place.h"

#include "engine/platform/screen.h"

void TallScreenPlace::Describe(Type<TallScreenPlace>& type) {
    type.Field("position", &TallScreenPlace::position);
}

void TallScreenPlace::OnCreate() {
    const Vec2 size = screen::Size();
    if (size.y > size.x) Owner().SetLocalPosition(position);
}

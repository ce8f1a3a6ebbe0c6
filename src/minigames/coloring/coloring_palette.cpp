/*
 * Sets the colour that the colouring game paints with. At the start one swatch, and later
 * whichever is pressed, writes its colour into the shared controller and takes the marker.
 */
#include "minigames/coloring/coloring_palette.h"

#include "engine/ui/ui_image.h"
#include "minigames/coloring/coloring_controller.h"
#include "world/audio/sound_controller.h"

void ColoringPalette::Describe(Type<ColoringPalette>& type) {
    type.Field("color", &ColoringPalette::color)
        .Field("index", &ColoringPalette::index)
        .Field("swatch", &ColoringPalette::swatch)
        .Action("Pick", &ColoringPalette::Pick);
}

void ColoringPalette::OnStart() {
    swatch->color = color;
    if (index == MARKED_AT_START) {
        ColoringController::instance->drawColor = color;
        TakeMark();
    }
}

void ColoringPalette::Pick() {
    ColoringController::instance->drawColor = color;
    TakeMark();
    SoundController::instance->PlaySound(Sounds::ButtonClick);
}

void ColoringPalette::TakeMark() const {
    // The palette shares one marker node, so moving it here also takes it off the swatch that had
    // it.
    Node& mark = *ColoringController::instance->paletteMark;
    mark.SetParent(&Owner(), false);
    mark.SetLocalPosition({0, 0, 0});
}

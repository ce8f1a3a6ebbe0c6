#pragma once

#include "engine/scene/component.h"

class UiImage;

/// One colour of the palette. It wears its colour, and the marker sits on the one in use.
class ColoringPalette : public Component {
public:
    static void Describe(Type<ColoringPalette>& type);

    /// Its button: paint with this colour from now on.
    void Pick();

    Color color;
    /// Its place in the palette. The marker starts on `MARKED_AT_START`.
    int index = 0;

private:
    static constexpr int MARKED_AT_START = 7;

    void OnStart() override;
    void TakeMark() const;

    Ref<UiImage> swatch;
};
